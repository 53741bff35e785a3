/*
 * Gives read-only access to TinyXML nodes through views. Each finder takes the same path: the
 * library call yields a raw node or null, Found turns null into an exception if asked to, and Wrap
 * fetches the node's view from the document's WrapperStore. A view holds plain pointers to both
 * its library node and the store, so it is usable only while both exist.
 */
#include "platform/ticpp/Node.h"

#include "platform/ticpp/Element.h"
#include "platform/ticpp/Exception.h"
#include "platform/ticpp/WrapperStore.h"

#include <tinyxml.h>

namespace ticpp {

namespace detail {

    // Defined here because deleting the views in m_views needs the complete Node type.
    WrapperStore::WrapperStore() = default;
    WrapperStore::~WrapperStore() = default;

    Node* WrapperStore::Wrap(TiXmlNode* node)
    {
        if (!node)
            return nullptr;
        // The pointer was stored as a Node*, so the cast back from void* must name Node as well,
        // even for an Element.
        if (void* known = node->GetUserData())
            return static_cast<Node*>(known);
        std::unique_ptr<Node> view;
        // Plain new, since the constructors are open only to this friend class and
        // std::make_unique could not reach them.
        if (node->ToElement())
            view.reset(new Element(node, this));
        else
            view.reset(new Node(node, this));
        node->SetUserData(view.get());
        // The vector holds pointers, so views keep their address when it grows.
        m_views.push_back(std::move(view));
        return m_views.back().get();
    }

} // namespace detail

namespace {

    // Builds texts such as "No child element 'sound' in 'theme'". For sibling searches, parent is
    // the node the search started from.
    [[noreturn]] void ThrowNotFound(const char* what, const std::string& value, const TiXmlNode* parent)
    {
        std::string details = std::string("No ") + what;
        if (!value.empty())
            details += " '" + value + "'";
        details += " in '" + std::string(parent->Value()) + "'";
        throw Exception(details);
    }

    TiXmlNode* Found(
        TiXmlNode* found, bool doThrow, const char* what, const std::string& value, const TiXmlNode* parent)
    {
        if (!found && doThrow)
            ThrowNotFound(what, value, parent);
        return found;
    }

} // namespace

Node::Node(TiXmlNode* node, detail::WrapperStore* store)
    : m_node(node)
    , m_store(store)
{
}

Node::~Node() = default;

Node* Node::Wrap(TiXmlNode* node) const { return m_store->Wrap(node); }

// The cast holds only for element nodes, for which Wrap makes an Element; callers must pass one or
// null.
Element* Node::WrapElement(TiXmlNode* node) const { return static_cast<Element*>(Wrap(node)); }

std::string Node::Value() const { return m_node->ValueStr(); }

bool Node::NoChildren() const { return m_node->NoChildren(); }

Node* Node::FirstChild(bool throwIfNoChildren) const
{
    return Wrap(Found(m_node->FirstChild(), throwIfNoChildren, "child node", {}, m_node));
}

Node* Node::FirstChild(const std::string& value, bool throwIfNoChildren) const
{
    return Wrap(Found(m_node->FirstChild(value), throwIfNoChildren, "child node", value, m_node));
}

Node* Node::NextSibling(bool throwIfNoSiblings) const
{
    return Wrap(Found(m_node->NextSibling(), throwIfNoSiblings, "sibling node after", {}, m_node));
}

Node* Node::NextSibling(const std::string& value, bool throwIfNoSiblings) const
{
    return Wrap(Found(m_node->NextSibling(value), throwIfNoSiblings, "sibling node", value, m_node));
}

Element* Node::FirstChildElement(bool throwIfNoChildren) const
{
    return WrapElement(Found(m_node->FirstChildElement(), throwIfNoChildren, "child element", {}, m_node));
}

Element* Node::FirstChildElement(const std::string& value, bool throwIfNoChildren) const
{
    return WrapElement(
        Found(m_node->FirstChildElement(value), throwIfNoChildren, "child element", value, m_node));
}

Element* Node::NextSiblingElement(bool throwIfNoSiblings) const
{
    return WrapElement(
        Found(m_node->NextSiblingElement(), throwIfNoSiblings, "sibling element after", {}, m_node));
}

Element* Node::NextSiblingElement(const std::string& value, bool throwIfNoSiblings) const
{
    return WrapElement(
        Found(m_node->NextSiblingElement(value), throwIfNoSiblings, "sibling element", value, m_node));
}

Element* Node::ToElement() const
{
    // Checked before wrapping, because WrapElement casts without looking at the node's kind.
    if (!m_node->ToElement())
        throw Exception("Node '" + m_node->ValueStr() + "' is not an element");
    return WrapElement(m_node);
}

} // namespace ticpp
