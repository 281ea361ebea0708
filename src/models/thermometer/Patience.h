#pragma once

/// Puts up with four setbacks and gives up at the fifth, after which it starts afresh. Success does not restore it.
class Patience
{
public:
    /// Counts a setback. False when it is one too many.
    bool endure()
    {
        m_setbacks = (m_setbacks + 1) % 5;
        return m_setbacks != 0;
    }

private:
    int m_setbacks = 0;
};
