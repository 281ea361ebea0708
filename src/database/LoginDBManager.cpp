/*
 * Keeps the login in main.login and gives it back decrypted. The methods build a unit of work and
 * hand it to loginconn(); encryption and decryption happen inside the unit, so the plain password
 * is never written to the table. Reading and saving answer through DATA_COMPLETE, while the other
 * methods dispatch nothing here.
 */
#include "database/LoginDBManager.h"

#include "platform/Platform.h"
#include "platform/Secrets.h"

// The cipher runs on the database thread: a slow keychain then holds up neither the screen nor the order of writes.
namespace {

// Throws instead of giving an empty text, so that a caller stops before it runs the statement that
// would store the password.
QString encrypted(Secrets &secrets, const QString &password)
{
    if (const Text text = secrets.encrypt(password))
        return *text;
    throw SqlError("no key for the password can be kept on this device");
}

} // namespace

void LoginDBManager::processLogin()
{
    const auto readLogin = [secrets = platform().secrets](SqlSession &db) {
        SqlRows rows = db.run("SELECT username, password FROM main.login LIMIT 1");
        // An empty table and a failed decryption both end as no password, and so as an empty
        // result: the username is not handed out alone.
        const Text password = rows.empty() ? Text() : secrets->decrypt(rows.front()["password"].toString());
        if (!password)
            return SqlRows();
        // Puts the plain text in the row itself, because toLogin sees only the rows; its front()
        // needs the row returned here.
        rows.front()["password"] = *password;
        return rows;
    };
    const auto toLogin = [](const SqlRows &rows) {
        return StoredLogin{rows.front()["username"].toString(), rows.front()["password"].toString()};
    };
    await(loginconn().read(readLogin, answer(SQLDataEvent::DATA_COMPLETE, toLogin)));
}

void LoginDBManager::saveLoginCache(const QString &username, const QString &password)
{
    const auto save = [secrets = platform().secrets, username, password](SqlSession &db) {
        // Encrypting comes before the first statement, so the table is untouched if it throws.
        const SqlValues login{{"username", username}, {"password", encrypted(*secrets, password)}};
        // The table has no unique key; this test alone keeps a username from getting a second row.
        // A new username gets a row beside the others.
        if (db.run("SELECT username FROM main.login WHERE username = :username", login).empty())
            db.insert("main.login", login);
        else
            db.run("UPDATE main.login SET password = :password WHERE username = :username", login);
    };
    await(loginconn().write(save, [this](const SqlResult &result) {
        if (!result.error)
            dispatch(SQLDataEvent::DATA_COMPLETE);
    }));
}

void LoginDBManager::replaceLoginCache(const QString &username, const QString &password)
{
    await(loginconn().write([secrets = platform().secrets, username, password](SqlSession &db) {
        // Deleting all rows first also removes a login under another username, which
        // saveLoginCache would keep.
        db.run("DELETE FROM main.login");
        if (const Text secret = secrets->encrypt(password))
            db.insert("main.login", {{"username", username}, {"password", secret}});
    }));
}

void LoginDBManager::clearLoginCache()
{
    await(loginconn().write({"DELETE FROM main.login", {}}));
}

void LoginDBManager::updateUsernameCache(const QString &username)
{
    // There is no WHERE: every stored row gets the name, and an empty table stays empty.
    await(loginconn().write({"UPDATE main.login SET username = :username", {{"username", username}}}));
}

void LoginDBManager::updatePasswordCache(const QString &password)
{
    await(loginconn().write([secrets = platform().secrets, password](SqlSession &db) {
        db.run("UPDATE main.login SET password = :password", {{"password", encrypted(*secrets, password)}});
    }));
}
