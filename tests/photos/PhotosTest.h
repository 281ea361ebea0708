#pragma once

#include "support/app/AppTest.h"

#include <QImage>

/// A centre in which two children of one class have arrived, with a picture held up to the camera.
class PhotosTest : public AppTest
{
protected:
    static constexpr int CHILD = 100035;
    static constexpr int NEXT_CHILD = 100036;

    PhotosTest();

    /// Blue, with a red top left quarter: it shows every turn and mirroring.
    static QImage markedPicture(QSize size);
    /// "480x640 upright" for an upright marked picture of that size.
    static QString describe(const QImage &photo);
    static QString describe(const QString &base64);

    /// The page state, and whose record it shows: "childSummary 100035", "home" or "list".
    QString page();
    QImage pictureIn(const QString &path);
    /// Writes a file into the folder in which the file chooser opens.
    QString fileToChoose(const QString &name);

    /// Leaves the tablet alone until it has uploaded. Gives the logs that the server got since the last call.
    QList<StoredLog> uploadedLogs();
    /// The same, each as "<child id or negated staff id> <action> <value>".
    QStringList uploaded();

private:
    int m_lastLogId = 0;
};
