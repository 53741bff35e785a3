#pragma once
// The video playback kit: everything a player of Ogg Theora videos includes.

#include "platform/theora/TheoraDataSource.h"
#include "platform/theora/TheoraFrameLayout.h"
#include "platform/theora/TheoraVideoClip.h"
#include "platform/theora/TheoraVideoFrame.h"
#include "platform/theora/TheoraVideoManager.h"
