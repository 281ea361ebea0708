#pragma once

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <chrono>

/// The chance in one run, and its length. While it lives, every failure says how to replay the run.
///
/// SORVELL_SOAK_SEED chooses another run, and SORVELL_SOAK_SCALE makes it that many times as long.
///
/// The app answers on real threads (the store, the decoders, the server), so how often a step looks at its dice may
/// differ between two runs of one seed. Each step therefore begins on dice of its own, which follow from the seed and
/// the step's place in the run alone: what one step did differently leaves the choices of the others as they were.
class Dice
{
public:
    Dice();

    int scaled(int count) const { return count * m_scale; }
    /// From now on the dice are those of the step at this place, such as a round and a deed in it.
    void beginStep(std::initializer_list<int> place);

    /// Both ends are included.
    int between(int lowest, int highest) { return m_generator.bounded(lowest, highest + 1); }
    std::chrono::milliseconds upTo(std::chrono::milliseconds longest);
    bool oneIn(int count) { return between(1, count) == 1; }

    template <class List>
    auto pick(const List &list)
    {
        return std::data(list)[between(0, int(std::size(list)) - 1)];
    }

    template <class List>
    List shuffled(List list)
    {
        std::shuffle(list.begin(), list.end(), m_generator);
        return list;
    }

    /// Dice of their own for something that is asked at moments which the run does not control.
    QRandomGenerator fork() { return {m_generator.generate()}; }

private:
    const int m_seed;
    const int m_scale;
    QRandomGenerator m_generator;
    const testing::ScopedTrace m_replay;
};
