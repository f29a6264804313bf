// The colours of the texts on the windows' face, the palette's button colour:
// the design's where they stand out from it, the user's palette's where they
// would not.
#pragma once

#include "forms/geometry.h"

#include <QColor>
#include <QPalette>

class QWidget;

QColor QtColour(forms::Colour colour);

// The colour to draw a text of the design colour in on the face: the design's
// while it stands out from the face, else the palette's button text colour,
// the user's own (or black or white should even that not). Qt says nothing of
// high contrast here: a high-contrast palette is judged by its colours like
// any other.
QColor TextOnFace(const QColor& design, const QPalette& palette);

// Sets one role of the widget's palette; the others still follow its window.
void SetForeground(QWidget& widget, QPalette::ColorRole role, const QColor& colour);
