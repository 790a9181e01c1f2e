// combat/scene_link: how combat records hold their scene nodes: weak handles that report whether
// the node still lives, so a freed visual is never touched.
#pragma once

#include "engine/scene/node.h"

using NodeHandle = engine::Handle<engine::Node>;
