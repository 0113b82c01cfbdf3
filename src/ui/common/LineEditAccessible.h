// What a screen reader learns of a one-line text box: Qt's own account of
// a box, but for the runs of text attributes. Qt tells every character its
// own empty run, and a reader that joins the runs to cut the text by
// language (Orca) ends the box's text one character short: a box holding
// 211 is read "21 selected" as the focus comes to it. Here the box's whole
// text is one run.
#pragma once

namespace quiltmere {

// Installs the account for every box that shows its text as typed (not a
// password's), once; later calls do nothing.
void InstallLineEditAccessible();

}  // namespace quiltmere
