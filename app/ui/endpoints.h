#pragma once
// The maker's fixed web and mail addresses that the shell's commands open.
#include <string>

namespace Endpoints {
inline const std::string HomePage = "https://www.vestara.example/";
inline const std::string OtherSite = "https://lotto.vestara.example/";
inline const std::string ProductPage = "https://www.vestara.example/quorlin/";
inline const std::string VideoChannel = "https://video.vestara.example/channel/";
inline const std::string VideoChannelSubscription = "https://video.vestara.example/channel/?subscribe=1";
inline const std::string SupportMail = "support@vestara.example";
}  // namespace Endpoints
