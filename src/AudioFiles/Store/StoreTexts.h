#pragma once

#include <QString>

// Numbered user-interface texts of the audio store and its commands: the installed string
// table's text, or the built-in English text when none is installed. Main thread only.
namespace StoreTexts {
QString text(int id);
// The text with its printf-style "%s" fields filled in order.
QString format(int id, const QString& first, const QString& second = QString());
// Shows the text in a warning box and logs it.
void showWarningById(int id);
} // namespace StoreTexts
