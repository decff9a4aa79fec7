/*
 * Converts sRGB colours to CAM16 hue and chroma, and finds the sRGB colour for a wanted hue,
 * chroma and tone. The forward path linearises the channels, maps them to cone responses,
 * compresses these and reads hue and chroma from the result. The reverse path first tries Newton's
 * method for an exact match and, when that leaves the gamut, searches the surface of the RGB cube
 * for the same hue and luminance. Both directions share viewing constants and matrices that are
 * built on first use and never change afterwards. Linear channels and luminance run from 0 to 100
 * here, not from 0 to 1.
 */
#include "core/commons/theme/material_color.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmar::m3 {

namespace {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

constexpr double kPi = 3.14159265358979323846;

Vec3 mul(const Mat3& m, const Vec3& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// The product applies b first and a second, so the order of the arguments matters when transforms
// are chained.
Mat3 mul(const Mat3& a, const Mat3& b) {
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return r;
}

// Divides the matrix of cofactors by the determinant. The determinant is not tested, so the matrix
// passed in has to be invertible.
Mat3 inverse(const Mat3& m) {
    const double a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0],
                 h = m[2][1], i = m[2][2];
    const double A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    const double det = a * A + b * B + c * C;
    return {Vec3{A / det, -(b * i - c * h) / det, (b * f - c * e) / det},
            Vec3{B / det, (a * i - c * g) / det, -(a * f - c * d) / det},
            Vec3{C / det, -(a * h - b * g) / det, (a * e - b * d) / det}};
}

// Each row sums to the matching white point component, so linear RGB (100, 100, 100) maps to
// kWhitePointD65.
constexpr Mat3 kSrgbToXyz{Vec3{0.41233895, 0.35762064, 0.18051042}, Vec3{0.2126, 0.7152, 0.0722},
                          Vec3{0.01932141, 0.11916382, 0.95034478}};
constexpr Mat3 kXyzToCam16Rgb{Vec3{0.401288, 0.650173, -0.051461}, Vec3{-0.250268, 1.204414, 0.045854},
                              Vec3{-0.002079, 0.048952, 0.953127}};
// Must equal the middle row of kSrgbToXyz, because the solver measures luminance with these
// weights while lstarFromArgb() uses the matrix. They sum to 1, so a grey's luminance equals its
// linear channel value.
constexpr Vec3 kYFromLinrgb{0.2126, 0.7152, 0.0722};
constexpr Vec3 kWhitePointD65{95.047, 100.0, 108.883};

double signum(double x) { return x < 0 ? -1.0 : x > 0 ? 1.0 : 0.0; }

double sanitizeDegrees(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so -30 stays -30 and needs the extra turn to become 330.
    if (degrees < 0) degrees += 360.0;
    return degrees;
}

// The added four turns make the input positive before fmod. That covers differences of two atan2
// angles, which stay within one turn either way.
double sanitizeRadians(double angle) { return std::fmod(angle + kPi * 8, kPi * 2); }

// sRGB component 0-255 -> linear 0-100.
double linearized(int component) {
    const double n = component / 255.0;
    return (n <= 0.040449936 ? n / 12.92 : std::pow((n + 0.055) / 1.055, 2.4)) * 100.0;
}

// Returns the component on the 0 to 255 scale without rounding or clamping; bisectToLimit() needs
// the fraction to find the neighbouring component boundaries.
double trueDelinearized(double linear) {
    const double n = linear / 100.0;
    const double d = n <= 0.0031308 ? n * 12.92 : 1.055 * std::pow(n, 1.0 / 2.4) - 0.055;
    return d * 255.0;
}

int delinearized(double linear) {
    // Rounds half up. The clamp also absorbs values slightly above 100, which findResultByJ() lets
    // through up to 100.01.
    return std::clamp(int(std::floor(trueDelinearized(linear) + 0.5)), 0, 255);
}

// The components are not masked, so each must already be within 0 to 255. The alpha bits are
// always set, which means no real colour equals 0.
Argb argbFromRgb(int r, int g, int b) { return 0xFF000000u | (Argb(r) << 16) | (Argb(g) << 8) | Argb(b); }

Argb argbFromLinrgb(const Vec3& l) { return argbFromRgb(delinearized(l[0]), delinearized(l[1]), delinearized(l[2])); }

double labF(double t) {
    constexpr double e = 216.0 / 24389.0, kappa = 24389.0 / 27.0;
    return t > e ? std::cbrt(t) : (kappa * t + 16) / 116;
}

double labInvf(double ft) {
    constexpr double e = 216.0 / 24389.0, kappa = 24389.0 / 27.0;
    const double ft3 = ft * ft * ft;
    // Comparing the cube with e makes this switch branches at the same point as labF(). For L* =
    // 8, ft is 24 / 116 and its cube is exactly 216 / 24389, the border between the two.
    return ft3 > e ? ft3 : (116 * ft - 16) / kappa;
}

double lstarFromY(double y) { return 116.0 * labF(y / 100.0) - 16.0; }

struct ViewingConditions {
    double n, aw, nbb, ncb, c, nc, fl, flRoot, z;
    Vec3 rgbD;
};

// Built once, on the first call. The order of the steps matters: nbb needs n, and aw comes last
// because it needs fl, rgbD and nbb. With surround = 2, f is 1.0 and c is 0.69.
const ViewingConditions& vc() {
    static const ViewingConditions v = [] {
        const double adaptingLuminance = (200.0 / kPi) * yFromLstar(50.0) / 100.0;
        const double backgroundLstar = 50.0, surround = 2.0;
        const Vec3 rgbW = mul(kXyzToCam16Rgb, kWhitePointD65);
        const double f = 0.8 + surround / 10.0;
        const double c = f >= 0.9 ? 0.59 + (0.69 - 0.59) * ((f - 0.9) * 10.0) : 0.525 + (0.59 - 0.525) * ((f - 0.8) * 10.0);
        double d = f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
        d = std::clamp(d, 0.0, 1.0);
        ViewingConditions r{};
        r.nc = f;
        r.c = c;
        // A blend between full adaptation, which would scale each white cone response to 100, and
        // none, which would leave it as it is; d is the share of the former.
        for (int i = 0; i < 3; ++i) r.rgbD[i] = d * (100.0 / rgbW[i]) + 1.0 - d;
        const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
        const double k4 = k * k * k * k, k4F = 1.0 - k4;
        r.fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
        r.flRoot = std::pow(r.fl, 0.25);
        r.n = yFromLstar(backgroundLstar) / kWhitePointD65[1];
        r.z = 1.48 + std::sqrt(r.n);
        r.nbb = 0.725 / std::pow(r.n, 0.2);
        r.ncb = r.nbb;
        Vec3 rgbA;
        for (int i = 0; i < 3; ++i) {
            const double af = std::pow(r.fl * r.rgbD[i] * rgbW[i] / 100.0, 0.42);
            rgbA[i] = 400.0 * af / (af + 27.13);
        }
        r.aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * r.nbb;
        return r;
    }();
    return v;
}

// Linear RGB (0-100) -> the adapted, discounted cone responses (before compression), and back.
const Mat3& scaledDiscountFromLinrgb() {
    static const Mat3 m = [] {
        const ViewingConditions& v = vc();
        Mat3 scale{Vec3{v.rgbD[0] * v.fl / 100.0, 0, 0}, Vec3{0, v.rgbD[1] * v.fl / 100.0, 0},
                   Vec3{0, 0, v.rgbD[2] * v.fl / 100.0}};
        // The scaling goes on the left because it acts on cone responses, after RGB has become XYZ
        // and XYZ has become cones.
        return mul(scale, mul(kXyzToCam16Rgb, kSrgbToXyz));
    }();
    return m;
}

const Mat3& linrgbFromScaledDiscount() {
    static const Mat3 m = inverse(scaledDiscountFromLinrgb());
    return m;
}

double chromaticAdaptation(double component) {
    // The power is taken of the magnitude and the sign put back afterwards, since a negative base
    // with a fractional exponent gives NaN. The result stays below 400 in size: an input of 1
    // gives 400 / 28.13, about 14.22.
    const double af = std::pow(std::fabs(component), 0.42);
    return signum(component) * 400.0 * af / (af + 27.13);
}

double inverseChromaticAdaptation(double adapted) {
    const double a = std::fabs(adapted);
    // Undoes chromaticAdaptation(): 14.22 gives 27.13 * 14.22 / 385.78, which is about 1 again.
    // Beyond 400 the quotient turns negative, and max() replaces it with 0 so that pow() stays
    // defined.
    const double base = std::max(0.0, 27.13 * a / (400.0 - a));
    return signum(adapted) * std::pow(base, 1.0 / 0.42);
}

// Uses the same opponent formulas as cam16FromArgb(), so the hues agree, but returns radians from
// -pi to pi. Callers compare them through areInCyclicOrder(), which copes with the wrap.
double hueOf(const Vec3& linrgb) {
    const Vec3 sd = mul(scaledDiscountFromLinrgb(), linrgb);
    const double rA = chromaticAdaptation(sd[0]), gA = chromaticAdaptation(sd[1]), bA = chromaticAdaptation(sd[2]);
    const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    return std::atan2(b, a);
}

// True when turning upwards from a meets b before c. In degrees, 350, 10, 30 is in order, since
// the distances from a are 20 and 40.
bool areInCyclicOrder(double a, double b, double c) { return sanitizeRadians(b - a) < sanitizeRadians(c - a); }

Vec3 lerpPoint(const Vec3& s, double t, const Vec3& e) {
    return {s[0] + (e[0] - s[0]) * t, s[1] + (e[1] - s[1]) * t, s[2] + (e[2] - s[2]) * t};
}

Vec3 setCoordinate(const Vec3& s, double coordinate, const Vec3& e, int axis) {
    // The two points must differ on this axis, or the division is by zero. Both lie on one plane
    // of constant Y, and so does any point on the line between them.
    return lerpPoint(s, (coordinate - s[axis]) / (e[axis] - s[axis]), e);
}

bool isBounded(double x) { return 0.0 <= x && x <= 100.0; }

// A real point has no negative channel, so a negative first channel is enough to recognise this
// marker.
constexpr Vec3 kNone{-1.0, -1.0, -1.0};

// The n-th of the 12 points where the plane of constant Y crosses an edge of the RGB cube.
Vec3 nthVertex(double y, int n) {
    // Indices 0 to 3 solve for red, 4 to 7 for green and 8 to 11 for blue, with the other two
    // channels fixed at 0 or 100. For y = 50, index 0 needs red at about 235 and yields kNone,
    // while index 4 needs green at about 69.9 and is a valid point.
    const double kR = kYFromLinrgb[0], kG = kYFromLinrgb[1], kB = kYFromLinrgb[2];
    const double coordA = n % 4 <= 1 ? 0.0 : 100.0;
    const double coordB = n % 2 == 0 ? 0.0 : 100.0;
    if (n < 4) {
        const double g = coordA, b = coordB, r = (y - g * kG - b * kB) / kR;
        return isBounded(r) ? Vec3{r, g, b} : kNone;
    }
    if (n < 8) {
        const double b = coordA, r = coordB, g = (y - r * kR - b * kB) / kG;
        return isBounded(g) ? Vec3{r, g, b} : kNone;
    }
    const double r = coordA, g = coordB, b = (y - r * kR - g * kG) / kB;
    return isBounded(b) ? Vec3{r, g, b} : kNone;
}

// Narrows the corners of the constant-Y polygon down to the two whose hues enclose the target. The
// first valid corner serves as both ends, and each later one that falls inside the current arc
// replaces the end on its side. If the plane misses the cube, both results are kNone.
std::array<Vec3, 2> bisectToSegment(double y, double targetHue) {
    Vec3 left = kNone, right = kNone;
    double leftHue = 0, rightHue = 0;
    bool initialized = false, uncut = true;
    for (int n = 0; n < 12; ++n) {
        const Vec3 mid = nthVertex(y, n);
        if (mid[0] < 0) continue;
        const double midHue = hueOf(mid);
        if (!initialized) {
            left = right = mid;
            leftHue = rightHue = midHue;
            initialized = true;
            continue;
        }
        // With a single corner known, the arc has no width and the order test could not accept a
        // second one; uncut lets that one in and splits the full circle.
        if (uncut || areInCyclicOrder(leftHue, midHue, rightHue)) {
            uncut = false;
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rightHue = midHue;
            } else {
                left = mid;
                leftHue = midHue;
            }
        }
    }
    return {left, right};
}

// Linear values of the sRGB component boundaries (i + 0.5) / 255.
double criticalPlane(int i) {
    static const std::array<double, 255> planes = [] {
        std::array<double, 255> p{};
        for (int k = 0; k < 255; ++k) {
            const double n = (k + 0.5) / 255.0;
            p[k] = (n <= 0.040449936 ? n / 12.92 : std::pow((n + 0.055) / 1.055, 2.4)) * 100.0;
        }
        return p;
    }();
    // Boundary i lies between components i and i + 1, so valid indices run from 0 to 254.
    return planes[i];
}

// Shortens the segment from bisectToSegment() one axis at a time, cutting it at component
// boundaries and keeping the part whose hues enclose the target. Hue is evaluated only at cuts
// that can change the rounded colour.
Vec3 bisectToLimit(double y, double targetHue) {
    auto segment = bisectToSegment(y, targetHue);
    Vec3 left = segment[0];
    double leftHue = hueOf(left);
    Vec3 right = segment[1];
    for (int axis = 0; axis < 3; ++axis) {
        // setCoordinate() would divide by zero on such an axis, and there is nothing to narrow on
        // it.
        if (left[axis] == right[axis]) continue;
        int lPlane, rPlane;
        if (left[axis] < right[axis]) {
            // Rounds outwards so that the two boundaries enclose the segment: components 10.2 and
            // 20.7 give 9 and 21. The other branch does the same with the ends exchanged.
            lPlane = int(std::floor(trueDelinearized(left[axis]) - 0.5));
            rPlane = int(std::ceil(trueDelinearized(right[axis]) - 0.5));
        } else {
            lPlane = int(std::ceil(trueDelinearized(left[axis]) - 0.5));
            rPlane = int(std::floor(trueDelinearized(right[axis]) - 0.5));
        }
        // The widest range, from -1 to 255, spans 256 steps, and eight halvings bring it down to
        // 1. The middle index lies strictly between the ends, so criticalPlane() is never asked
        // for -1 or 255.
        for (int i = 0; i < 8; ++i) {
            if (std::abs(rPlane - lPlane) <= 1) break;
            const int mPlane = int(std::floor((lPlane + rPlane) / 2.0));
            const Vec3 mid = setCoordinate(left, criticalPlane(mPlane), right, axis);
            const double midHue = hueOf(mid);
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rPlane = mPlane;
            } else {
                left = mid;
                leftHue = midHue;
                lPlane = mPlane;
            }
        }
    }
    return {(left[0] + right[0]) / 2, (left[1] + right[1]) / 2, (left[2] + right[2]) / 2};
}

// Newton's method on J for the exact colour; 0 when it leaves the gamut.
Argb findResultByJ(double hueRadians, double chroma, double y) {
    const ViewingConditions& v = vc();
    // A starting guess only; the rounds below correct it. For tone 50, y is about 18.42 and the
    // guess about 47.2.
    double j = std::sqrt(y) * 11.0;
    // The reciprocal of the factor cam16FromArgb() applies when it computes alpha. The steps in
    // the loop undo that function in reverse order, so a constant changed in one has to change in
    // the other.
    const double tInnerCoeff = 1.0 / std::pow(1.64 - std::pow(0.29, v.n), 0.73);
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double p1 = eHue * (50000.0 / 13.0) * v.nc * v.ncb;
    const double hSin = std::sin(hueRadians), hCos = std::cos(hueRadians);
    for (int round = 0; round < 5; ++round) {
        const double jNormalized = j / 100.0;
        // Avoids dividing by zero when j is 0. A zero alpha makes t and gamma zero, which leaves a
        // colourless candidate.
        const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * tInnerCoeff, 1.0 / 0.9);
        const double ac = v.aw * std::pow(jNormalized, 1.0 / v.c / v.z);
        const double p2 = ac / v.nbb;
        const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
        const double a = gamma * hCos, b = gamma * hSin;
        // Solves the opponent equations of cam16FromArgb() for the three compressed cone
        // responses. With a = b = 0 all three are equal.
        const double rA = (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0;
        const double gA = (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0;
        const double bA = (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0;
        const Vec3 scaled{inverseChromaticAdaptation(rA), inverseChromaticAdaptation(gA), inverseChromaticAdaptation(bA)};
        const Vec3 linrgb = mul(linrgbFromScaledDiscount(), scaled);
        // A negative channel lies outside the cube, so the search gives up. Returning 0 is
        // unambiguous because every finished colour has its alpha bits set.
        if (linrgb[0] < 0 || linrgb[1] < 0 || linrgb[2] < 0) return 0;
        const double fnj = kYFromLinrgb[0] * linrgb[0] + kYFromLinrgb[1] * linrgb[1] + kYFromLinrgb[2] * linrgb[2];
        if (fnj <= 0) return 0;
        // The fifth round is accepted even if the luminance is still off by more than 0.002,
        // provided that no channel exceeds the gamut limit.
        if (round == 4 || std::fabs(fnj - y) < 0.002) {
            if (linrgb[0] > 100.01 || linrgb[1] > 100.01 || linrgb[2] > 100.01) return 0;
            return argbFromLinrgb(linrgb);
        }
        // The Newton step treats luminance as proportional to j squared, so the slope is 2 * fnj /
        // j. With j = 50, fnj = 20 and y = 18 the next j is 50 - 2 * 50 / 40 = 47.5. The fnj test
        // above rules out division by zero.
        j = j - (fnj - y) * j / (2 * fnj);
    }
    return 0;
}

}  // namespace

// Tone 50 gives (66 / 116) cubed times 100, about 18.42.
double yFromLstar(double lstar) { return 100.0 * labInvf((lstar + 16.0) / 116.0); }

double lstarFromArgb(Argb argb) {
    // The alpha bits are ignored, so a translucent colour has the same tone as its opaque form.
    const Vec3 lin{linearized((argb >> 16) & 0xFF), linearized((argb >> 8) & 0xFF), linearized(argb & 0xFF)};
    return lstarFromY(mul(kSrgbToXyz, lin)[1]);
}

Cam16 cam16FromArgb(Argb argb) {
    const ViewingConditions& v = vc();
    const Vec3 lin{linearized((argb >> 16) & 0xFF), linearized((argb >> 8) & 0xFF), linearized(argb & 0xFF)};
    const Vec3 cone = mul(kXyzToCam16Rgb, mul(kSrgbToXyz, lin));
    Vec3 adapted;
    for (int i = 0; i < 3; ++i) {
        // Goes through the cone responses step by step, with the same adaptation, scaling and
        // compression that hueOf() gets from its combined matrix.
        const double d = v.rgbD[i] * cone[i];
        const double af = std::pow(v.fl * std::fabs(d) / 100.0, 0.42);
        adapted[i] = signum(d) * 400.0 * af / (af + 27.13);
    }
    const double a = (11.0 * adapted[0] + -12.0 * adapted[1] + adapted[2]) / 11.0;
    const double b = (adapted[0] + adapted[1] - 2.0 * adapted[2]) / 9.0;
    const double u = (20.0 * adapted[0] + 20.0 * adapted[1] + 21.0 * adapted[2]) / 20.0;
    const double p2 = (40.0 * adapted[0] + 20.0 * adapted[1] + adapted[2]) / 20.0;
    const double hue = sanitizeDegrees(std::atan2(b, a) * 180.0 / kPi);
    const double hueRadians = hue * kPi / 180.0;
    const double ac = p2 * v.nbb;
    // Lightness relative to white: ac equals aw for the white point, which gives 100, and black
    // gives 0.
    const double j = 100.0 * std::pow(ac / v.aw, v.c * v.z);
    const double huePrime = hue < 20.14 ? hue + 360 : hue;
    const double eHue = 0.25 * (std::cos(huePrime * kPi / 180.0 + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * v.nc * v.ncb;
    // The 0.305 keeps the divisor above zero for black, where all the adapted responses and hence
    // u are 0.
    const double t = p1 * std::hypot(a, b) / (u + 0.305);
    const double alpha = std::pow(1.64 - std::pow(0.29, v.n), 0.73) * std::pow(t, 0.9);
    (void)hueRadians;
    return {hue, alpha * std::sqrt(j / 100.0)};
}

// Deals with greys directly, then prefers the exact solution and falls back to the gamut boundary.
// The fallback keeps hue and tone and gives up chroma.
Argb solveHct(double hue, double chroma, double tone) {
    // Without chroma, or at either end of the tone range, the answer is a grey and hue has no
    // effect. Tone 50 gives luminance 18.42 and component 119. The tone limits also keep the
    // searches below away from planes that only touch a corner of the cube.
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999) {
        const int c = delinearized(yFromLstar(tone));
        return argbFromRgb(c, c, c);
    }
    const double hueRadians = sanitizeDegrees(hue) / 180.0 * kPi;
    const double y = yFromLstar(tone);
    if (const Argb exact = findResultByJ(hueRadians, chroma, y); exact != 0) return exact;
    return argbFromLinrgb(bisectToLimit(y, hueRadians));
}

// Only the seed's hue is used, so two seeds that differ just in chroma or tone aim at the same
// palettes. The tertiary hue is wrapped: 330 + 60 becomes 30. The error palette does not depend on
// the seed.
CorePalettes CorePalettes::tonalSpot(Argb seed) {
    const double hue = cam16FromArgb(seed).hue;
    return {{hue, 36.0}, {hue, 16.0}, {sanitizeDegrees(hue + 60.0), 24.0}, {hue, 6.0}, {hue, 8.0}, {25.0, 84.0}};
}

}  // namespace velmar::m3
