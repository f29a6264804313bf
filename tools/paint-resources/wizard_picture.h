// The installer's picture, on the left of its welcome and finish pages.
#pragma once

#include <QImage>

namespace painter {

// The picture's size in units: the pixels of NSIS's welcome and finish page
// picture on a screen of 96 dots per inch.
constexpr int WizardPictureWidth = 164;
constexpr int WizardPictureHeight = 314;

// The picture at `scale` pixels a unit (rounded to whole pixels), opaque
// RGB32: the golden star over the six drawn balls and the ticket with their
// numbers crossed, against the night-blue sky of the About picture.
QImage PaintWizardPicture(qreal scale);

}  // namespace painter
