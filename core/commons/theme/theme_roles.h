#pragma once

// The Material 3 scheme roles every control reads, as X(name). One list, so the QML
// properties, the scheme record and the token table cannot drift apart. The "alert" and
// "green" families keep one value for light and dark; text and icons that mean success
// (green) or a warning (amber) on a surface or in a badge use the success and warning
// families, whose tones follow the brightness so they read on dark surfaces too.
#define VELMAR_THEME_ROLES(X) \
    X(primary) X(onPrimary) X(primaryContainer) X(onPrimaryContainer) \
    X(secondary) X(onSecondary) X(secondaryContainer) X(onSecondaryContainer) \
    X(tertiary) X(onTertiary) X(tertiaryContainer) X(onTertiaryContainer) \
    X(error) X(onError) X(errorContainer) X(onErrorContainer) \
    X(surface) X(onSurface) X(surfaceVariant) X(onSurfaceVariant) \
    X(surfaceDim) X(surfaceBright) \
    X(surfaceContainerLowest) X(surfaceContainerLow) X(surfaceContainer) \
    X(surfaceContainerHigh) X(surfaceContainerHighest) \
    X(inverseSurface) X(inverseOnSurface) X(inversePrimary) \
    X(outline) X(outlineVariant) X(shadow) X(scrim) \
    X(alertColor) X(onAlertColor) X(alertColorContainer) X(onAlertColorContainer) \
    X(greenColor) X(onGreenColor) X(greenColorContainer) X(onGreenColorContainer) \
    X(success) X(onSuccess) X(successContainer) X(onSuccessContainer) \
    X(warning) X(onWarning) X(warningContainer) X(onWarningContainer)
