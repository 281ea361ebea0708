#pragma once

#include <QString>

class Sketch;

/// Draws the portrait of a girl, boy, woman, man, grandma or grandpa; false for any other subject.
/// The same seed gives the same person.
bool drawAvatar(Sketch &sketch, const QString &subject, const QString &seed);
