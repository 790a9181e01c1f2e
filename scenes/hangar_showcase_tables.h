// The hangar showcase's fixed data: where the stage stands, how each exploded part travels, where
// the plumes sit on each fighter and which parts carry the six labels.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <vector>

// Only y is set, so the stage stands straight above the origin of the frame this is applied in.
inline constexpr glm::vec3 STAGE_ORIGIN{0.0f, 48.0f, 0.0f};
inline constexpr float HERO_SPAN = 6.35f;
// Sizes each per-fighter array here, and the fighter slot 0 to 2 is their shared index. Raising it
// without adding entries still compiles: the missing names and colours become null pointers and
// the missing plume lists become empty, so extend every table together.
inline constexpr int SHOWCASE_FIGHTER_COUNT = 3;

// The exploded-view model of each fighter slot, "assets/NAME.glb" by NAME: its parts are separate
// objects named as in EXPLODE_SPEC.
inline constexpr std::array<const char*, SHOWCASE_FIGHTER_COUNT> EXPLODED_SCENES = {
    "falcon_interceptor_exploded",
    "vanguard_assault_exploded",
    "aegis_escort_exploded",
};
// Hex RRGGBB without a leading "#", in the same slot order as EXPLODED_SCENES.
inline constexpr std::array<const char*, SHOWCASE_FIGHTER_COUNT> CORE_LIGHT_COLORS = {"54e4ff", "ff9b38", "6ef4ff"};

// Every row keeps 0 <= start < end <= 1. At an explode value of 0.1 the canopy (0 to 0.72) is
// about 14% through its window, while the nozzles wait until 0.26. When the value falls back from
// 1, the late starters are the first to move home.
struct ExplodePart {
  const char* part;
  glm::vec3 offset;  // travel when fully exploded, in the part's parent frame
  float start, end;  // window of the explode value over which it travels
};

// Negative z is towards the nose and positive z towards the nozzles. Left and right rows share y,
// z and window and differ only in the sign of x, so edit them in pairs to keep the spread
// symmetrical. The plume and label tables below refer to parts by these same names, so a rename
// has to reach them too.
inline const std::vector<ExplodePart> EXPLODE_SPEC = {
    {"Part_CoreFuselage", {0.0f, -0.2f, 0.0f}, 0.0f, 0.65f},
    {"Part_InternalCore", {0.0f, 0.24f, 0.0f}, 0.14f, 0.85f},
    {"Part_FusionCore", {0.0f, 0.96f, 0.1f}, 0.24f, 1.0f},
    {"Part_Canopy", {0.0f, 1.96f, -0.06f}, 0.0f, 0.72f},
    {"Part_NoseFairing", {0.0f, 0.06f, -1.55f}, 0.04f, 0.76f},
    {"Part_DorsalSpine", {0.0f, 1.48f, 0.34f}, 0.02f, 0.75f},
    {"Part_VentralKeel", {0.0f, -1.16f, 0.0f}, 0.06f, 0.76f},
    {"Part_Canard_L", {-0.98f, 0.12f, -0.64f}, 0.1f, 0.82f},
    {"Part_Canard_R", {0.98f, 0.12f, -0.64f}, 0.1f, 0.82f},
    {"Part_Wing_L", {-1.42f, 0.06f, 0.08f}, 0.12f, 0.88f},
    {"Part_Wing_R", {1.42f, 0.06f, 0.08f}, 0.12f, 0.88f},
    {"Part_Ordnance_L", {-1.12f, -0.96f, -0.16f}, 0.08f, 0.82f},
    {"Part_Ordnance_R", {1.12f, -0.96f, -0.16f}, 0.08f, 0.82f},
    {"Part_Nacelle_L", {-0.84f, 0.1f, 0.98f}, 0.16f, 0.9f},
    {"Part_Nacelle_R", {0.84f, 0.1f, 0.98f}, 0.16f, 0.9f},
    {"Part_Nozzle_L", {-0.94f, 0.1f, 2.18f}, 0.26f, 1.0f},
    {"Part_Nozzle_R", {0.94f, 0.1f, 2.18f}, 0.26f, 1.0f},
    {"Part_TailFin_L", {-1.05f, 1.02f, 0.98f}, 0.14f, 0.88f},
    {"Part_TailFin_R", {1.05f, 1.02f, 0.98f}, 0.14f, 0.88f},
};

// Because the point is held in the part's frame, it follows the part through the exploded view
// without an entry of its own for the travel.
struct PartPoint {
  const char* part;
  glm::vec3 offset;  // in the part's own frame
};

// Plume counts differ by slot (two, four, three), hence vectors inside the array. The third plume
// of slot 2 hangs on the fuselage, so fully exploded it drops 0.2 with that part, while the other
// two travel 2.18 back with the nozzles.
inline const std::array<std::vector<PartPoint>, SHOWCASE_FIGHTER_COUNT> EXHAUST_ATTACH_BY_FIGHTER = {{
    {{"Part_Nozzle_L", {-1.28f, 0.12f, 3.45f}}, {"Part_Nozzle_R", {1.28f, 0.12f, 3.45f}}},
    {{"Part_Nozzle_L", {-1.24f, 0.1f, 3.42f}},
     {"Part_Nozzle_L", {-1.9f, 0.1f, 3.36f}},
     {"Part_Nozzle_R", {1.24f, 0.1f, 3.42f}},
     {"Part_Nozzle_R", {1.9f, 0.1f, 3.36f}}},
    {{"Part_Nozzle_L", {-1.28f, 0.08f, 3.42f}},
     {"Part_Nozzle_R", {1.28f, 0.08f, 3.42f}},
     {"Part_CoreFuselage", {0.0f, 0.06f, 3.54f}}},
}};

// Where an alternate is given, it is the main point with x negated on the opposite part, so both
// sides mark the same feature.
struct CalloutDef {
  const char* code;
  const char* title;
  const char* sub;
  PartPoint main;
  PartPoint alternate;  // part "" for none; mirrored parts label whichever lies farther out
};

// Recognise this by the empty text, not by comparing pointers: equal string literals need not
// share an address.
inline constexpr PartPoint NO_ALTERNATE{"", {0.0f, 0.0f, 0.0f}};

// Each fighter needs all six entries, since a shorter list would leave null text pointers. For
// slot 0, label 04 sits at x 3.15 on the right wing; with an unrotated, unscaled part, the full
// 1.42 travel carries it to 4.57.
inline const std::array<std::array<CalloutDef, 6>, SHOWCASE_FIGHTER_COUNT> CALLOUT_DEFS_BY_FIGHTER = {{
    {{
        {"01", "偏振座舱盖", "CANOPY // AR-GLASS", {"Part_Canopy", {0.0f, 0.65f, -2.55f}}, NO_ALTERNATE},
        {"02", "磁约束聚变核", "CORE-07 // FUSION", {"Part_FusionCore", {0.0f, 0.22f, 0.65f}}, NO_ALTERNATE},
        {"03", "相控阵雷达罩", "AESA // RADOME", {"Part_NoseFairing", {0.0f, 0.22f, -4.85f}}, NO_ALTERNATE},
        {"04",
         "陶瓷复合主翼",
         "AERO-WING // TI-C",
         {"Part_Wing_R", {3.15f, 0.14f, 0.95f}},
         {"Part_Wing_L", {-3.15f, 0.14f, 0.95f}}},
        {"05",
         "双轨空空挂架",
         "ORDNANCE // RAIL-2",
         {"Part_Ordnance_L", {-2.65f, -0.4f, 0.8f}},
         {"Part_Ordnance_R", {2.65f, -0.4f, 0.8f}}},
        {"06",
         "矢量离子喷口",
         "TVC-NOZZLE // ION",
         {"Part_Nozzle_R", {1.28f, 0.12f, 3.45f}},
         {"Part_Nozzle_L", {-1.28f, 0.12f, 3.45f}}},
    }},
    {{
        {"01", "重装防爆舱盖", "CAGE // AMBER-AR", {"Part_Canopy", {0.0f, 0.72f, -1.95f}}, NO_ALTERNATE},
        {"02", "双腔托卡马克核", "TOKAMAK // DUAL-14", {"Part_FusionCore", {0.0f, 0.22f, 0.6f}}, NO_ALTERNATE},
        {"03", "分叉重甲破城首", "RAM-PROW // TI-14", {"Part_NoseFairing", {0.7f, 0.16f, -4.85f}}, NO_ALTERNATE},
        {"04", "八联垂发反应甲", "VLS-8 // REACTIVE", {"Part_DorsalSpine", {0.0f, 0.72f, 0.75f}}, NO_ALTERNATE},
        {"05",
         "四联火箭重炮舱",
         "POD-4 // HEAVY",
         {"Part_Ordnance_L", {-2.88f, -0.44f, 0.82f}},
         {"Part_Ordnance_R", {2.88f, -0.44f, 0.82f}}},
        {"06",
         "四联矢量重推口",
         "QUAD-TVC // PLASMA",
         {"Part_Nozzle_R", {1.58f, 0.1f, 3.3f}},
         {"Part_Nozzle_L", {-1.58f, 0.1f, 3.3f}}},
    }},
    {{
        {"01", "蓝宝石全景座舱", "CANOPY // SAPPHIRE", {"Part_Canopy", {0.0f, 0.66f, -1.75f}}, NO_ALTERNATE},
        {"02", "超导电弧电容核", "ARC-CORE // SC-21", {"Part_FusionCore", {0.0f, 0.2f, 0.62f}}, NO_ALTERNATE},
        {"03",
         "双轨电磁加速叉",
         "RAIL-PRONG // HV",
         {"Part_Canard_R", {0.62f, 0.14f, -4.55f}},
         {"Part_Canard_L", {-0.62f, 0.14f, -4.55f}}},
        {"04",
         "前掠场控复合翼",
         "FWD-WING // AEGIS",
         {"Part_Wing_R", {3.25f, 0.12f, -0.45f}},
         {"Part_Wing_L", {-3.25f, 0.12f, -0.45f}}},
        {"05",
         "翼下脉冲电容舱",
         "CAP-POD // PULSE",
         {"Part_Ordnance_L", {-2.15f, -0.28f, 0.35f}},
         {"Part_Ordnance_R", {2.15f, -0.28f, 0.35f}}},
        {"06",
         "三联精密离子尾",
         "TRI-ION // VECTOR",
         {"Part_Nozzle_R", {1.28f, 0.08f, 3.35f}},
         {"Part_Nozzle_L", {-1.28f, 0.08f, 3.35f}}},
    }},
}};

struct StudioLightLook {
  const char* color;
  float energy;
};

// by_livery is indexed by livery, not by fighter slot, although both happen to have three values.
struct StudioLightDef {
  const char* name;
  glm::vec3 position;
  float range, attenuation;
  std::array<StudioLightLook, 3> by_livery;
};

// The studio table's energies are for a light whose falloff is much steeper than the renderer's
// (1 - d / range) ^ attenuation; at the stage's distances they would wash the white hull out.
inline constexpr float STUDIO_ENERGY_SCALE = 0.4f;

// The key light stands at the nose side and the rim light diagonally opposite, behind the tail.
// Example for livery 0: the key's 2.85 scales to 1.14, and at the frame's origin, about 11.8 away,
// the falloff (1 - 11.8 / 28) ^ 0.72 leaves roughly 0.77.
inline const std::array<StudioLightDef, 3> STUDIO_LIGHTS = {{
    {"HangarKeyLight", {-7.2f, 6.8f, -6.4f}, 28.0f, 0.72f, {{{"fff7ea", 2.85f}, {"e8f2ff", 2.55f}, {"fff2cc", 3.45f}}}},
    {"HangarRimLight", {7.6f, 4.4f, 7.2f}, 26.0f, 0.85f, {{{"9cd6f5", 1.48f}, {"70dcff", 2.25f}, {"ffcf74", 2.15f}}}},
    {"HangarUnderFill",
     {1.5f, -5.8f, -3.5f},
     22.0f,
     1.05f,
     {{{"f2dcc8", 0.95f}, {"b8cce0", 0.72f}, {"ffd894", 1.35f}}}},
}};
