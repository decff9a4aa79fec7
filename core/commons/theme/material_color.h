#pragma once

#include <QtGlobal>

// Material 3 colour science: CAM16 under the standard viewing conditions, HCT (CAM16 hue
// and chroma with CIE L* as tone), tonal palettes and the tonal-spot scheme's role tones.
namespace velmar::m3 {

using Argb = quint32;

double lstarFromArgb(Argb argb);
double yFromLstar(double lstar);

// CAM16 hue (degrees, 0 <= h < 360) and chroma of an sRGB colour.
struct Cam16 { double hue; double chroma; };
Cam16 cam16FromArgb(Argb argb);

// The sRGB colour with the given HCT hue and tone whose chroma is as close to the asked one
// as the sRGB gamut allows.
Argb solveHct(double hue, double chroma, double tone);

struct TonalPalette {
    double hue = 0;
    double chroma = 0;
    Argb tone(double t) const { return solveHct(hue, chroma, t); }
};

// The palettes of the tonal-spot scheme of a seed colour.
struct CorePalettes {
    TonalPalette primary, secondary, tertiary, neutral, neutralVariant, error;
    static CorePalettes tonalSpot(Argb seed);
};

}  // namespace velmar::m3
