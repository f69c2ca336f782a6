#pragma once

class QAbstractButton;
class QLabel;

// The texts of the controls that schema editors share, translated in the
// context "SchemaEditorTexts".
namespace SchemaEditorTexts {

void setProfileLabel(QLabel* label);
// Each button may be missing.
void setButtonTexts(QAbstractButton* renameCopy, QAbstractButton* remove, QAbstractButton* readOnly);

} // namespace SchemaEditorTexts
