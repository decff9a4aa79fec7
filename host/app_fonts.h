#pragma once

namespace velmar::host {

// Points the font configuration at the program's own (fonts/fonts.conf beside the
// executable), so the start does not load and sort every font on the system. Called before
// the application object exists; a configuration the user chose (FONTCONFIG_FILE or
// FONTCONFIG_PATH) is kept.
void useProgramFonts();

}  // namespace velmar::host
