#pragma once

namespace ostrel {

// Makes the dialogs' own widgets use their accessible interfaces: the link
// reads as a link with a press action, the decorative text as one short
// name instead of its digits. Any number of calls install them once.
void installDialogAccessibility();

} // namespace ostrel
