/*
 * Passes each key to the decoder with the buffer kept between calls, and sends a completed
 * temperature or child id to the main screen.
 */
#include "views/screens/main/WedgeInput.h"

#include "core/AppConfig.h"
#include "platform/Platform.h"
#include "views/screens/MainScreen.h"

void WedgeInput::keyboardDetect(unsigned keyCode)
{
    if (!platform().device.isDebugger && m_host.appState() != AppConfig::STATE_VANTORIX) {
        // Characters typed in another state must not become the start of the next id or
        // temperature.
        m_buffer.input.clear();
        return;
    }

    TemperatureInput &temperatures = m_host.temperatureInput();
    // Whether a temperature is expected is asked anew for each key, since the page may change
    // between two keys.
    const WedgeResult result = decodeWedgeKey(m_buffer, keyCode, temperatures.isExpected());
    if (const auto *temperature = std::get_if<WedgeTemperature>(&result))
        temperatures.checkRange(temperature->text);
    else if (const auto *child = std::get_if<WedgeChildId>(&result))
        m_host.processScannedId(child->id);
    else if (std::holds_alternative<WedgeMisplacedTemperature>(result))
        temperatures.refuse();
}
