#pragma once

namespace analytics {

class FlightVersionHelper {
public:
    /// 0 unless this version of the game fetched the configuration that is in use.
    static int FlightVersionForLogging();
};

}  // namespace analytics
