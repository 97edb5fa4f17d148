#pragma once

#include "platform/resources/ContentNode.h"

/// Reads an object file and writes out its shorthands: `base`, `params` and `with`, and numbered runs of children.
ContentNode ExpandObjectFile(std::string_view path);
