#pragma once

#include "soak/Dice.h"
#include "soak/StoreFile.h"
#include "support/app/AppTest.h"

class MainScreen;

/// The whole app at a generated centre, with dice and a look into its store.
class SoakTest : public AppTest
{
public:
    static constexpr int FIRST_CHILD = 100001;
    static constexpr int FIRST_STAFF = 501;

    /// Drawing and fetching hundreds of portraits would take most of a run's time.
    static QJsonObject withoutPictures(const QJsonObject &centre);

    StoreFile store() const { return StoreFile(device.folders.storage); }
    QString today() const { return serverDayKey(device.clock->now().date()); }

    /// Whose name is on the record page: a child's id, a staff member's negated, or 0.
    int shownPerson();
    /// Null before the login.
    MainScreen *mainScreen();
    bool isHoldingBackCards();
    bool isWaitingForSelfie();

    /// From now on the network is good, down, or fails some requests: refused, stalled, rubbish or the reply lost.
    void changeNetwork();
    /// Lets the clock run while the busy indicator shows, then closes the message box if one shows.
    void waitUntilFree();
    /// Where the loading or the login screen shows, waits until nothing is under way and logs in if the login screen is
    /// still there: a login typed before may have gone through meanwhile.
    void logInWhereAsked();
    /// Mends the network and leaves the tablet alone until it has had its chance to upload.
    void letUploadFinish();
    /// Nothing is pending, and for the present day the store holds just what the server holds. A log of keptAsStored
    /// stands for the server's log of the same person and server id, since the store keeps the copy it holds.
    void expectStoreAgreesWithServer(const QList<StoredLog> &keptAsStored = {});

    /// While this is set, the app gets at most a few turns of the event loop after a touch or a key.
    bool isHurried = false;
    void settle() override;

    Dice dice;
};
