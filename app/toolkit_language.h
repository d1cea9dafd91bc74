// Qt's own texts (file dialogs, message-box buttons, the text boxes' menus) in the window's
// language.
#pragma once

namespace bearing {

// Installs Qt's Simplified Chinese translation of its own texts into the running application,
// and makes Chinese the default locale, whatever the system's language is, so that a dialog of the
// toolkit does not speak English in a Chinese window. The file dialog's dates follow the system's
// locale, Chinese on a Chinese system. Returns false where the translation (Debian's
// qt6-translations-l10n) is not installed; the toolkit's texts then stay English.
bool installToolkitTranslation();

} // namespace bearing
