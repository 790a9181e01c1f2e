// A scene with an effect root, for the self-timed hit and destruction effects:
// add one, run frames, look at what it built.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "scenes/vfx/explosion_effect_root.h"

struct EffectSceneTest : ::testing::Test {
  engine::Scene scene;
  engine::Node* vfx_root = nullptr;

  void SetUp() override { vfx_root = scene.root().add_child(std::make_shared<engine::Node>("VfxRoot")); }
  void use_headless_display() { vfx_root->set_meta(HEADLESS_DISPLAY_META, true); }

  template <class Effect>
  engine::Handle<Effect> add(std::shared_ptr<Effect> effect) {
    engine::Handle<Effect> handle(effect);
    vfx_root->add_child(std::move(effect));
    return handle;
  }

  static std::vector<engine::Node*> children_named(const engine::Node& parent, const std::string& name) {
    std::vector<engine::Node*> found;
    for (const auto& child : parent.children())
      if (child->name == name) found.push_back(child.get());
    return found;
  }
  static float float_param(const engine::ShaderMaterial& material, const char* name) {
    return std::get<float>(*material.param(name));
  }
};
