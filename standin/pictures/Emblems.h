#pragma once

#include <QString>

class Sketch;

/// Draws a class's icon or the centre's logo; false for a subject that is neither.
bool drawEmblem(Sketch &sketch, const QString &subject);
