// flight/haptics.h: the pad side of a vibration pulse.
#pragma once

// What every connected pad receives for one accepted pulse.
struct PadPulse {
  double seconds;  // 3.8 times the nominal duration, 0.06..0.45
  double weak;     // 0.95 x amplitude, 0.08..1
  double strong;   // amplitude x strong ratio, 0..1
};

PadPulse pad_pulse(int duration_ms, double amplitude, double strong_ratio);
