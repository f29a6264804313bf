// Qt's own texts (context menus, message-box buttons) in Ukrainian.
#pragma once

// Installs Qt's Ukrainian translation into the running application when the
// system has it; returns whether it did. Without it Qt's texts stay in English.
bool InstallQtTranslations();
