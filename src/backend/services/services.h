#pragma once

/// Each of these makes its service's tables and adds its end points. The server calls them all as it starts.
namespace backend {

struct Site;

/// Creation, login and deletion of the account that belongs to a udid.
void AddAccountService(Site& site);
/// The server's time, and whether it is up at all.
void AddTimeService(Site& site);
/// The remote configuration.
void AddFlightService(Site& site);
/// The live events' own configuration, from the rolling calendar of events.
void AddLiveEventFlightService(Site& site);
void AddErrorReportService(Site& site);
void AddGeoIpService(Site& site);
/// Downloadable bundles, and the address to fetch them from.
void AddContentService(Site& site);
void AddCloudSaveService(Site& site);
/// What support grants a player: skins, a lost score.
void AddCreditService(Site& site);
/// The logs of what happens in the game, and the day on which each device was first seen.
void AddAnalyticsService(Site& site);
/// The daily, weekly and all-time boards, with rivals whose scores grow as the days pass.
void AddGlobalBoardService(Site& site);
/// A board for each live event, in brackets that rivals fill up, with the claim of the reward once it is over.
void AddEventBracketService(Site& site);
/// The event boards without brackets: registration, the events with their rewards, submissions, scores and claims.
void AddEventScoreService(Site& site);
/// The global board's bests of a list of friends; needs the global boards' tables.
void AddFriendScoreService(Site& site);
/// Push messages: tokens for devices, and an inbox for each that the maker's console fills.
void AddMessagingService(Site& site);

}  // namespace backend
