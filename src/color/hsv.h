#pragma once
// RGB ⇄ HSV in the program's own integer rules. Every division truncates toward zero; the exact
// colours of every tinted sprite and floor tile depend on these truncations.

namespace trevalo {

// Hue 0..359, Chroma = max − min (not a saturation), Value = max.
void RgbToHsv(int r, int g, int b, int& hue, int& chroma, int& value);

// Writes r, g, b from hue 0..359, sat 0..255, value 0..255. A hue outside 0..359 writes nothing.
void HsvToRgb(int& r, int& g, int& b, int hue, int sat, int value);

double Max3(double a, double b, double c);
double Min3(double a, double b, double c);

// Hue in degrees (360.0 for a colour without hue), Sat 0..1, Value 0..255.
void RgbToHsvF(double& hue, double& sat, double& value, double r, double g, double b);

// Saturation on the 0..255 scale as the tinting uses it: Sat × 255 truncated, which for 8-bit input is
// exactly (255 × (max − min)) div max.
int Saturation255(int r, int g, int b);

// Clamps to 0..255.
int ClampByte(int v);

}  // namespace trevalo
