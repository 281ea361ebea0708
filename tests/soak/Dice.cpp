/*
 * Takes the seed and the scale of a run from the environment and reseeds the generator for each
 * step.
 */
#include "soak/Dice.h"

#include <QCoreApplication>

#include <random>
#include <vector>

namespace {

// An unset, unreadable, zero or negative variable gives 1, so a scaled count never drops to
// nothing.
int setting(const char *name)
{
    return std::max(qEnvironmentVariableIntValue(name), 1);
}

std::string replayHint(int seed, int scale)
{
    const testing::TestInfo &test = *testing::UnitTest::GetInstance()->current_test_info();
    return QString("Replay with: SORVELL_SOAK_SEED=%1 SORVELL_SOAK_SCALE=%2 %3 --gtest_filter=%4.%5")
        .arg(seed)
        .arg(scale)
        .arg(QCoreApplication::applicationFilePath(), test.test_suite_name(), test.name())
        .toStdString();
}

} // namespace

Dice::Dice()
    : m_seed(setting("SORVELL_SOAK_SEED")), m_scale(setting("SORVELL_SOAK_SCALE")), m_generator(m_seed),
      m_replay(__FILE__, __LINE__, replayHint(m_seed, m_scale))
{}

void Dice::beginStep(std::initializer_list<int> place)
{
    std::vector<int> values{m_seed};
    // The seed goes in front of the place, so the same place gets other dice in a run with another
    // seed.
    values.insert(values.end(), place);
    std::seed_seq sequence(values.begin(), values.end());
    m_generator.seed(sequence);
}

std::chrono::milliseconds Dice::upTo(std::chrono::milliseconds longest)
{
    return std::chrono::milliseconds(between(0, int(longest.count())));
}
