#pragma once

#include "framework/Callbacks.h"
#include "views/UiView.h"

#include <QImage>

/// What the open scanner shows above the screen: an instruction, the camera's preview and the mode button.
class ScannerOverlay : public UiView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isFaceMode MEMBER m_isFaceMode NOTIFY changed)
    Q_PROPERTY(QString instructionKey READ instructionKey NOTIFY changed)
    Q_PROPERTY(QString modeButtonKey READ modeButtonKey NOTIFY changed)
    Q_PROPERTY(QString modeButtonSymbol READ modeButtonSymbol NOTIFY changed)
    Q_PROPERTY(bool hasModeButton MEMBER m_hasModeButton NOTIFY changed)
    Q_PROPERTY(bool isSearching MEMBER m_isSearching NOTIFY changed)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY previewChanged)
    Q_PROPERTY(QSize previewSize MEMBER m_previewSize NOTIFY previewChanged)
    Q_PROPERTY(QImage picture MEMBER m_picture NOTIFY previewChanged)

public:
    void setFaceMode(bool isFaceMode) { change(m_isFaceMode, isFaceMode); }
    void addModeButton() { change(m_hasModeButton, true); }
    /// The face search's own busy indicator lies beneath the overlay, so the preview shows the wait.
    void setSearching(bool isSearching);
    /// The picture is null until the camera's first frame.
    void showPreview(QSize size, const QImage &picture);
    void removePreview() { showPreview({0, 0}, {}); }

    QString instructionKey() const { return m_isFaceMode ? "Label188" : "Label165"; }
    // The button names the mode that it leads to.
    QString modeButtonKey() const { return m_isFaceMode ? "Label186" : "Label187"; }
    QString modeButtonSymbol() const { return m_isFaceMode ? "camerascan" : "scanface"; }
    bool hasPreview() const { return !m_previewSize.isEmpty(); }

    Q_INVOKABLE void tapPreview();
    Q_INVOKABLE void tapModeButton() const { modeButtonTapped(); }

    Callbacks<> previewTappedTwice;
    Callbacks<> modeButtonTapped;

signals:
    /// Apart from changed(), since it comes with every frame.
    void previewChanged();

private:
    bool m_isFaceMode = false;
    bool m_hasModeButton = false;
    bool m_isSearching = false;
    QSize m_previewSize{0, 0};
    QImage m_picture;
    int m_taps = 0;
};
