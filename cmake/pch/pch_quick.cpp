// Carries the precompiled Qt Quick headers.
