/*
 * Sets the layer's offset a single time, on the first frame, and does nothing per frame.
 */
#include "core/develop/TestScroll.h"

#include "platform/render/ScrollingLayer.h"

void TestScroll::OnFirstFrame() { Require<ScrollingLayer>()->Offset = {0, 0.5f}; }
