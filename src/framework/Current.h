#pragma once

#include <QtGlobal>

/// Lets static operations reach the one T that lives as long as the running app.
template <class T>
class Current
{
public:
    Current(const Current &) = delete;
    Current &operator=(const Current &) = delete;

    static T &current()
    {
        if (!s_current)
            qFatal("%s: no app is running", Q_FUNC_INFO);
        return *static_cast<T *>(s_current);
    }

protected:
    Current()
    {
        if (s_current)
            qFatal("%s: another app is still running", Q_FUNC_INFO);
        s_current = this;
    }
    ~Current() { s_current = nullptr; }

private:
    static inline Current *s_current = nullptr;
};
