#pragma once

#include "support/app/AppTest.h"

/// The logged-in app, at a centre that asks for neither a visual check nor a selfie unless a test says so.
class RecordTest : public AppTest
{
public:
    static constexpr int ava = 100035;
    static constexpr int benjamin = 100036;
    static constexpr int charlotte = 100037;
    /// Has no row of today once scanElijahBehindAvasRecord() has run.
    static constexpr int elijah = 100040;

    RecordTest() { server.setWefieEnabled(false); }

    void open(bool requiresVisualCheck = false);

    /// Has another tablet record an arrival. The app learns of it at the start, or with loadLists().
    void arriveElsewhere(int childId) { server.addLog({.childId = childId, .action = "mode", .value = "1"}); }
    void loadLists();
    void switchMode();
    void takeSelfie();
    /// Deletes the log line that holds this text, and confirms.
    void deleteLine(const QString &text);
    /// Opens Ava's record from her class, and ten seconds later scans Elijah, whose record then waits for the lists,
    /// which the server holds.
    void scanElijahBehindAvasRecord();

    QString shownName() { return textOf("recordScreen/personName"); }
    QStringList lines();
    /// Leaves the tablet alone until it has uploaded, and gives all the server's logs as "100035 mode 1".
    QStringList uploaded();
};
