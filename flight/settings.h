// flight/settings.h: how the volume and mute settings map onto the master bus.
#pragma once

// Linear 0..1 to decibels, floored at -80 dB.
double master_bus_volume_db(double master_volume);
// A volume of 0 mutes the bus even with the mute switch off.
bool master_bus_muted(bool audio_muted, double master_volume);
