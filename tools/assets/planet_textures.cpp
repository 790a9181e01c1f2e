// Planet surfaces (equirectangular, banded like the planets they stand for) and Saturn's ring
// (read across its width: u 0 at the inner edge, 1 at the outer). Noise is sampled on the
// sphere, so the maps join seamlessly at the date line and stay calm at the poles.
#include <algorithm>
#include <cmath>

#include "tools/assets/image.h"
#include "tools/assets/textures.h"

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265f;

struct Band {
  float latitude;  // −1 (south pole) to 1 (north pole)
  glm::vec3 color;
};

struct PlanetLook {
  const char* file;
  std::vector<Band> bands;
  float turbulence;  // how far noise bends the bands
  float detail;      // small-scale mottling
  float fine_bands;  // strength of the thin bands inside the broad ones
  float streaks;     // bright high clouds stretched along the bands
  glm::vec3 spot_color;
  glm::vec2 spot;  // (longitude 0 to 1, latitude −1 to 1) of a storm oval; radius 0 for none
  float spot_radius;
};

glm::vec3 hex(unsigned v) {
  return {float((v >> 16) & 255) / 255.0f, float((v >> 8) & 255) / 255.0f, float(v & 255) / 255.0f};
}

// Bands must be non-empty and sorted from south to north. Neptune at latitude 0 falls between
// −0.15 and 0.1, so t is 0.15 / 0.25 = 0.6 before easing. Two bands at the same latitude would
// make a hard edge, not a division by zero, because the earlier one has already returned.
glm::vec3 band_color(const std::vector<Band>& bands, float latitude) {
  if (latitude <= bands.front().latitude) return bands.front().color;
  for (size_t i = 1; i < bands.size(); ++i) {
    if (latitude <= bands[i].latitude) {
      float t = (latitude - bands[i - 1].latitude) / (bands[i].latitude - bands[i - 1].latitude);
      return glm::mix(bands[i - 1].color, bands[i].color, smoothstep01(0.0f, 1.0f, t));
    }
  }
  return bands.back().color;
}

Image planet(const PlanetLook& look) {
  Image image(1024, 512, glm::vec4(0, 0, 0, 1));
  image.paint([&](glm::vec2 p) {
    float lon = p.x / 1024.0f * 2.0f * kPi;
    // Row 0 is the north pole (+π/2) and the bottom edge the south pole.
    float lat = (0.5f - p.y / 512.0f) * kPi;
    glm::vec3 dir(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
    float warp = fbm(dir * 2.2f + glm::vec3(3.1f), 4) * look.turbulence;
    // The lower frequency on y makes these swirls tall and narrow, so they ripple the band edges
    // along their length.
    float swirl = fbm(glm::vec3(dir.x * 9.0f, dir.y * 2.0f, dir.z * 9.0f), 3) * look.turbulence * 0.35f;
    // Latitude here is the sine, not the angle, so a band listed at 0.5 sits at 30 degrees north.
    // The noise is added to this value rather than to the colour, which bends the band edges
    // instead of blurring them.
    float along = std::sin(lat) + warp * 0.12f + swirl * 0.08f;
    glm::vec3 c = band_color(look.bands, std::clamp(along, -1.0f, 1.0f));
    // One cycle takes 2π / 70, about 0.09, so some 22 thin bands fit between the poles. They reuse
    // the bent latitude and so follow the broad bands.
    c *= 1.0f + look.fine_bands * std::sin(along * 70.0f + warp * 4.0f);
    c *= 1.0f + look.detail * fbm(dir * 14.0f, 3);
    if (look.streaks > 0.0f) {
      // The opposite stretch to the swirl: high frequency on y and low around the axis gives long
      // thin wisps.
      float cloud = fbm(glm::vec3(dir.x * 1.6f, dir.y * 11.0f, dir.z * 1.6f) + glm::vec3(7.0f), 3);
      c = glm::mix(c, glm::vec3(0.92f, 0.96f, 1.0f), look.streaks * smoothstep01(0.3f, 0.75f, cloud));
    }
    // Skipping a zero radius also avoids the division by it below.
    if (look.spot_radius > 0.0f) {
      // The factor 2.2 narrows the reach in longitude: Jupiter's radius of 0.07 covers 0.07 / 2.2
      // = 0.032 of the map's width, about 11 degrees to each side, against about 4 degrees in
      // latitude. The longitude difference does not wrap, so a spot has to stay clear of the map's
      // left and right edges.
      glm::vec2 d((p.x / 1024.0f - look.spot.x) * 2.2f, (std::sin(lat) - look.spot.y));
      float r = glm::length(d) / look.spot_radius;
      float ring = smoothstep01(1.0f, 0.55f, r);
      c = glm::mix(c, look.spot_color, ring * (0.75f + 0.25f * fbm(dir * 30.0f, 2)));
    }
    // Mottling and fine bands multiply the colour and can push a channel above 1.
    return glm::vec4(glm::clamp(c, glm::vec3(0.0f), glm::vec3(1.0f)), 1.0f);
  });
  return image;
}

const PlanetLook kPlanets[] = {
    {.file = "jupiter.jpg",
     .bands = {{-1.0f, hex(0xb89a7c)},
               {-0.7f, hex(0xc9a27e)},
               {-0.45f, hex(0xe8d6b8)},
               {-0.3f, hex(0xa8643c)},
               {-0.12f, hex(0xeadcc0)},
               {0.05f, hex(0xd9b68a)},
               {0.18f, hex(0xf1e6cf)},
               {0.32f, hex(0x9c5a36)},
               {0.48f, hex(0xe2c8a0)},
               {0.7f, hex(0xb98d68)},
               {1.0f, hex(0xa89278)}},
     .turbulence = 1.1f,
     .detail = 0.08f,
     .fine_bands = 0.05f,
     .streaks = 0.0f,
     .spot_color = hex(0xc2552e),
     .spot = {0.62f, -0.36f},
     .spot_radius = 0.07f},
    {.file = "saturn.jpg",
     .bands = {{-1.0f, hex(0xb9a47e)},
               {-0.6f, hex(0xd8c08c)},
               {-0.3f, hex(0xe9d6a6)},
               {-0.1f, hex(0xd2b278)},
               {0.08f, hex(0xf0e0b4)},
               {0.3f, hex(0xc9a86e)},
               {0.55f, hex(0xe3cc98)},
               {1.0f, hex(0xa8987a)}},
     .turbulence = 0.45f,
     .detail = 0.04f,
     .fine_bands = 0.035f,
     .streaks = 0.0f,
     .spot_color = {},
     .spot = {},
     .spot_radius = 0.0f},
    {.file = "uranus.jpg",
     .bands = {{-1.0f, hex(0x8fd6e2)},
               {-0.4f, hex(0xa6e2ea)},
               {0.0f, hex(0xb4e8ee)},
               {0.35f, hex(0x9edce6)},
               {0.75f, hex(0xc6f0f2)},
               {1.0f, hex(0xd4f4f4)}},
     .turbulence = 0.25f,
     .detail = 0.02f,
     .fine_bands = 0.012f,
     .streaks = 0.0f,
     .spot_color = {},
     .spot = {},
     .spot_radius = 0.0f},
    {.file = "neptune.jpg",
     .bands = {{-1.0f, hex(0x1e3c8c)},
               {-0.55f, hex(0x2a56b8)},
               {-0.3f, hex(0x3f74d6)},
               {-0.15f, hex(0x22469e)},
               {0.1f, hex(0x3a6cd0)},
               {0.35f, hex(0x5a8ae4)},
               {0.5f, hex(0x2d58b4)},
               {1.0f, hex(0x1c3a86)}},
     .turbulence = 0.7f,
     .detail = 0.06f,
     .fine_bands = 0.03f,
     .streaks = 0.55f,
     .spot_color = hex(0x132a66),
     .spot = {0.3f, -0.3f},
     .spot_radius = 0.08f},
};

// Ring density across the width, with the Cassini division near 62 % and the Encke gap near 90 %.
Image saturn_ring() {
  // Colour and density depend on x alone, so the 16 rows are identical.
  Image image(1024, 16);
  image.paint([](glm::vec2 p) {
    float u = p.x / 1024.0f;
    float density = 0.55f + 0.35f * std::sin(u * 61.0f) * std::sin(u * 17.0f) + 0.15f * std::sin(u * 233.0f);
    density *= smoothstep01(0.0f, 0.12f, u) * smoothstep01(1.0f, 0.94f, u);
    // The gap reaches 0.035 to each side, from u 0.585 to 0.655, and leaves 8 % of the density at
    // its centre.
    density *= 1.0f - 0.92f * smoothstep01(0.035f, 0.0f, std::abs(u - 0.62f));
    // A much thinner gap, about 8 texels to each side, that keeps 20 % at its centre.
    density *= 1.0f - 0.8f * smoothstep01(0.008f, 0.0f, std::abs(u - 0.9f));
    density = std::clamp(density, 0.0f, 1.0f);
    glm::vec3 c =
        glm::mix(hex(0x8c7a62), hex(0xe8dcc0), std::clamp(0.3f + 0.7f * u + 0.2f * std::sin(u * 40.0f), 0.0f, 1.0f));
    // Density travels in the alpha channel, which is why the ring is written as PNG while the
    // planets are JPEG.
    return glm::vec4(c, density);
  });
  return image;
}

}  // namespace

bool write_planet_textures(const std::filesystem::path& assets) {
  bool ok = true;
  // The write stands before ok in the && so that one failed file does not stop the others from
  // being written.
  for (const PlanetLook& look : kPlanets) ok = planet(look).write_jpg(assets / look.file) && ok;
  return saturn_ring().write_png(assets / "saturn_ring.png") && ok;
}

}  // namespace assetgen
