#pragma once

#include <QString>

/// The outline of a head and shoulders, as Base64 PNG text, for a child without a photo.
QString defaultChildPicture();
