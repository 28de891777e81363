#pragma once

#include <string>

namespace engagement {

struct HelpshiftUser {
    std::string userId;
    std::string userName;
};

/// The game's way to customer support. No support service is connected yet, so no login succeeds.
class HelpshiftAdapter {
public:
    virtual ~HelpshiftAdapter() = default;

    static HelpshiftAdapter& GetInstance() {
        static HelpshiftAdapter instance;
        return instance;
    }

    virtual bool Login(const HelpshiftUser& /*user*/) { return false; }
};

}  // namespace engagement
