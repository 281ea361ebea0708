/*
 * Keeps the preview and the searching state for display, and counts taps.
 */
#include "views/screens/main/scanner/ScannerOverlay.h"

void ScannerOverlay::setSearching(bool isSearching)
{
    // The camera calls this with every preview change, while changed() is needed only when the
    // value differs.
    if (isSearching != m_isSearching)
        change(m_isSearching, isSearching);
}

void ScannerOverlay::showPreview(QSize size, const QImage &picture)
{
    m_previewSize = size;
    m_picture = picture;
    emit previewChanged();
}

void ScannerOverlay::tapPreview()
{
    if (++m_taps >= 2)
        previewTappedTwice();
}
