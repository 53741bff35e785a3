#pragma once
// The XML layer used by the data readers: documents, nodes, elements with typed attribute reads, child
// iteration and one exception type, over the TinyXML parser.

#include "platform/ticpp/Document.h"
#include "platform/ticpp/Element.h"
#include "platform/ticpp/Exception.h"
#include "platform/ticpp/Iterator.h"
#include "platform/ticpp/Node.h"
