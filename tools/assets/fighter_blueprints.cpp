// The fighters' blueprints (textures/ui_ceramic/avionics/bp_fighter_N.png): each fighter's own
// generated hull, drawn as a plan from above with the nose to the right and a side elevation,
// every part outlined thinly inside the bold silhouette, on the route blueprints' plate.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "tools/assets/catalog.h"
#include "tools/assets/ceramic_images.h"
#include "tools/assets/textures.h"

namespace assetgen {
namespace {

// The layout numbers in blueprint_of are pixels on a plate of this size, so a new size means
// placing the views and dimension lines again.
constexpr int kWidth = 480;
constexpr int kHeight = 240;
constexpr int kSuper = 3;  // coverage samples per pixel side

using Triangle = std::array<glm::vec3, 3>;
using Part = std::vector<Triangle>;

// Walks the node tree depth first and appends each triangle, already transformed, to one flat
// list. The matrix passed down carries all the ancestors' transforms.
void gather(const Node& node, const glm::mat4& parent, Part& into) {
  // Read from the right: scale, then rotate, then translate, and last the parent's transform.
  const glm::mat4 t = parent * glm::translate(glm::mat4(1.0f), node.translation) * glm::mat4_cast(node.rotation) *
                      glm::scale(glm::mat4(1.0f), node.scale);
  for (const Surface& s : node.mesh.surfaces()) {
    // Testing i + 2 avoids unsigned wraparound on an empty index list and ignores an incomplete
    // last triangle.
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
      Triangle tri;
      for (int k = 0; k < 3; ++k)
        tri[size_t(k)] = glm::vec3(t * glm::vec4(s.vertices[s.indices[i + size_t(k)]].position, 1.0f));
      into.push_back(tri);
    }
  }
  for (const auto& child : node.children) gather(*child, t, into);
}

// Every top-level part of the model with its triangles in model space.
std::vector<Part> parts_of(const Model& model) {
  std::vector<Part> parts;
  for (const auto& child : model.root.children) {
    Part part;
    // Starting from the identity leaves out any transform on the root itself, and triangles held
    // directly by the root are not collected.
    gather(*child, glm::mat4(1.0f), part);
    // Engine and gun sockets are nodes without a mesh, so they end up empty and are dropped here.
    if (!part.empty()) parts.push_back(std::move(part));
  }
  return parts;
}

// How a view flattens the model: a picture point for a model point.
using Projection = std::function<glm::vec2(glm::vec3)>;

// The share of each pixel the part covers, from kSuper × kSuper samples.
std::vector<float> coverage(const Part& part, const Projection& project) {
  const int sw = kWidth * kSuper, sh = kHeight * kSuper;
  std::vector<uint8_t> hit(size_t(sw) * size_t(sh), 0);
  for (const Triangle& tri : part) {
    glm::vec2 a = project(tri[0]) * float(kSuper), b = project(tri[1]) * float(kSuper),
              c = project(tri[2]) * float(kSuper);
    // This is twice the signed area. The swap below gives all triangles the same winding, because
    // the inside test expects three non-negative edges. With a (0,0), b (0,2), c (2,0) it is -4,
    // so b and c trade places.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::abs(area) < 1e-4f) continue;  // seen edge-on
    if (area < 0.0f) std::swap(b, c);
    // Clamping the box to the grid keeps the writes in bounds. A triangle wholly off the picture
    // leaves an empty range or samples that the edge test rejects.
    const glm::ivec2 lo = glm::max(glm::ivec2(glm::floor(glm::min(a, glm::min(b, c)))), glm::ivec2(0));
    const glm::ivec2 hi = glm::min(glm::ivec2(glm::ceil(glm::max(a, glm::max(b, c)))), glm::ivec2(sw - 1, sh - 1));
    const auto edge = [](glm::vec2 from, glm::vec2 to, glm::vec2 p) {
      return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
    };
    for (int y = lo.y; y <= hi.y; ++y) {
      for (int x = lo.x; x <= hi.x; ++x) {
        const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
        // Samples on an edge count as inside, so two triangles sharing it leave no gap. The value
        // is set rather than added, so overlapping triangles still count once.
        if (edge(a, b, p) >= 0 && edge(b, c, p) >= 0 && edge(c, a, p) >= 0) hit[size_t(y) * size_t(sw) + size_t(x)] = 1;
      }
    }
  }
  std::vector<float> share(size_t(kWidth) * size_t(kHeight), 0.0f);
  for (int y = 0; y < sh; ++y) {
    for (int x = 0; x < sw; ++x) {
      // Nine samples fall into each pixel; six hits come out as 0.67 after the division below.
      share[size_t(y / kSuper) * kWidth + size_t(x / kSuper)] += hit[size_t(y) * size_t(sw) + size_t(x)];
    }
  }
  for (float& s : share) s /= float(kSuper * kSuper);
  return share;
}

// A line about two pixels wide wherever the coverage changes.
float edge_at(const std::vector<float>& share, int x, int y) {
  // Reads past the border repeat the nearest pixel, so the picture's frame never counts as an
  // edge.
  const auto at = [&](int px, int py) {
    return share[size_t(std::clamp(py, 0, kHeight - 1)) * kWidth + size_t(std::clamp(px, 0, kWidth - 1))];
  };
  // The difference spans the neighbours on both sides, which is what makes the line two pixels
  // wide. The gain lets a coverage step of about 0.71 already reach full ink.
  const float across = std::max(std::abs(at(x + 1, y) - at(x - 1, y)), std::abs(at(x, y + 1) - at(x, y - 1)));
  return std::clamp(across * 1.4f, 0.0f, 1.0f);
}

// Takes two passes: the first merges the parts, the second inks. The outline compares neighbouring
// pixels of the merged silhouette, so that has to be complete before any ink is laid.
void draw_view(Image& image, const std::vector<Part>& parts, const Projection& project) {
  std::vector<float> silhouette(size_t(kWidth) * size_t(kHeight), 0.0f);
  std::vector<float> seams(silhouette.size(), 0.0f);
  for (const Part& part : parts) {
    const std::vector<float> share = coverage(part, project);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const size_t i = size_t(y) * kWidth + size_t(x);
        silhouette[i] = std::max(silhouette[i], share[i]);
        // Edges are taken from each part alone and no depth is kept, so a part hidden behind
        // another still shows its outline.
        seams[i] = std::max(seams[i], edge_at(share, x, y));
      }
    }
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const size_t i = size_t(y) * kWidth + size_t(x);
      const float outline = edge_at(silhouette, x, y);
      // The strongest of the three wins: full ink on the silhouette, 0.45 on an inner seam, 0.1 as
      // a flat tint elsewhere on the hull.
      const float ink = std::max({outline, seams[i] * 0.45f, silhouette[i] * 0.1f});
      image.at(x, y) = over(glm::vec4(glm::vec3(kBlueprintInk), kBlueprintInk.a * ink), image.at(x, y));
    }
  }
}

// A dimension line with end ticks.
void dimension(Image& image, glm::vec2 from, glm::vec2 to) {
  // The two ends must differ, as a zero-length line has no direction to normalise.
  const glm::vec2 along = glm::normalize(to - from);
  const glm::vec2 tick = glm::vec2(-along.y, along.x) * 6.0f;
  image.cover(kBlueprintInk * glm::vec4(1, 1, 1, 0.7f), [&](glm::vec2 p) {
    return stroke(std::min({segment_distance(p, from, to), segment_distance(p, from - tick, from + tick),
                            segment_distance(p, to - tick, to + tick)}),
                  1.4f);
  });
}

// Measures the model once and uses that box for scale, centring and dimension lines alike, so the
// lines end where the drawn hull ends. The model needs a non-zero extent on each axis, because the
// scales divide by it.
Image blueprint_of(const Model& model) {
  Image image = blueprint_plate(kWidth, kHeight);
  const std::vector<Part> parts = parts_of(model);
  const Bounds box = bounds_of(model.root);
  const glm::vec3 size = box.size(), mid = box.center();

  // The plan: nose (−z) to the right, span (x) down the picture.
  const glm::vec2 plan_min(34, 30), plan_max(330, 206);
  // The smaller ratio fits both ways. The space is 296 by 176 pixels, so a hull 8 long and 6 wide
  // gets min(37, 29.3) = 29.3 pixels per unit.
  const float plan_scale = std::min((plan_max.x - plan_min.x) / size.z, (plan_max.y - plan_min.y) / size.x);
  const glm::vec2 plan_centre = (plan_min + plan_max) * 0.5f;
  const Projection plan = [&](glm::vec3 p) {
    return plan_centre + glm::vec2(-(p.z - mid.z), p.x - mid.x) * plan_scale;
  };
  // The elevation beside it, at a smaller scale, top up.
  const glm::vec2 side_centre(406, 104);
  // The elevation is held to 120 by 70 pixels around its centre, so it ends at y 139 at the
  // lowest, above its dimension line at 160.
  const float side_scale = std::min(120.0f / size.z, 70.0f / size.y);
  const Projection side = [&](glm::vec3 p) {
    return side_centre + glm::vec2(-(p.z - mid.z), -(p.y - mid.y)) * side_scale;
  };
  // A dashed centre line, 8 pixels on and 6 off, laid before the views so that the hull is inked
  // over it.
  image.cover(kBlueprintInk * glm::vec4(1, 1, 1, 0.35f), [&](glm::vec2 p) {
    const bool dash = std::fmod(p.x, 14.0f) < 8.0f;
    return dash ? stroke(std::abs(p.y - plan_centre.y), 1.0f) * float(p.x > 24 && p.x < 340) : 0.0f;
  });
  draw_view(image, parts, plan);
  draw_view(image, parts, side);

  const float half_length = size.z * 0.5f * plan_scale, half_span = size.x * 0.5f * plan_scale;
  dimension(image, {plan_centre.x - half_length, 222}, {plan_centre.x + half_length, 222});
  dimension(image, {20, plan_centre.y - half_span}, {20, plan_centre.y + half_span});
  const float side_half = size.z * 0.5f * side_scale;
  dimension(image, {side_centre.x - side_half, 160}, {side_centre.x + side_half, 160});
  return image;
}

}  // namespace

bool write_fighter_blueprints(const std::filesystem::path& assets) {
  // By fighter index, as the game numbers the blueprints.
  const std::array<std::string, 3> hulls = {"falcon_interceptor", "vanguard_assault", "aegis_escort"};
  // The list also holds the exploded models. Their names end in "_exploded", so the exact
  // comparison below picks the flight hulls.
  const std::vector<Model> models = build_fighter_models();
  bool ok = true;
  for (size_t index = 0; index < hulls.size(); ++index) {
    const auto model =
        std::find_if(models.begin(), models.end(), [&](const Model& m) { return m.name == hulls[index]; });
    // A missing hull stops the run at once and leaves earlier pictures on disk, whereas a failed
    // write only clears ok and the loop goes on.
    if (model == models.end()) return false;
    const std::filesystem::path file =
        assets / "textures" / "ui_ceramic" / "avionics" / ("bp_fighter_" + std::to_string(index) + ".png");
    ok = blueprint_of(*model).write_png(file) && ok;
  }
  return ok;
}

}  // namespace assetgen
