// Stand-ins for the sound topics not built yet; building the real one means deleting its
// stand-in here (the linker reports the pair otherwise).
#include "audio/space_feedback.h"

// Not built yet, owned by audio/:
void SpaceFeedback::tick(double) {}
void SpaceFeedback::flyby(double) {}
bool SpaceFeedback::graze(glm::vec3, glm::vec3, glm::vec3, glm::vec3, double) { return false; }
void SpaceFeedback::reset() {}
