// Carries the precompiled core headers.
