#pragma once
// The one table of the realtime event kinds. Each row: union tag, record, EventType member and code, and the room
// event type the rules engine passes with the event (NoRoom: the engine never sends it).
//
// EventType, the BaseEvent union and the per-record traits are all generated from this list, so the three
// numberings cannot drift apart. AvailableHousesEvent travels with AvailableHouses (13) for village and city
// places and with AvailableMetropolis (22) for metropolis places; the row holds the first.
//
// X(tag, Record, TypeName, code, RoomEventType)
#define BH_EVENT_TABLE(X)                                                                                              \
    X(0, OperationResultEvent, OperationResult, 8, NoRoom)                                                             \
    X(100, LobbyLoadedEvent, LobbyLoaded, 20, NoRoom)                                                                  \
    X(101, LobbyOptionsUpdatedEvent, LobbyOptionsUpdated, 16, NoRoom)                                                  \
    X(103, LobbyPlayerReadyStateUpdatedEvent, LobbyPlayerReadyStateUpdated, 19, NoRoom)                                \
    X(104, LobbyPlayerJoinedEvent, LobbyPlayerJoined, 17, NoRoom)                                                      \
    X(105, LobbyPlayerLeftEvent, LobbyPlayerLeft, 18, NoRoom)                                                          \
    X(106, LobbyAcceptReadyTimerStartedEvent, LobbyAcceptReadyTimerStarted, 14, NoRoom)                                \
    X(107, LobbyAcceptReadyTimerAbortedEvent, LobbyAcceptReadyTimerAborted, 15, NoRoom)                                \
    X(108, LobbyGameInitializingEvent, LobbyGameInitializing, 22, NoRoom)                                              \
    X(109, LobbyListUpdatedEvent, LobbyListUpdated, 21, NoRoom)                                                        \
    X(110, LobbyChatEvent, LobbyChatMessage, 24, NoRoom)                                                               \
    X(111, LobbyForceExitEvent, LobbyForceExit, 23, NoRoom)                                                            \
    X(200, GameChatEvent, GameChatMessage, 40, NoRoom)                                                                 \
    X(202, AvailableBridgesEvent, AvailableBridges, 44, AvailableRoads)                                                \
    X(203, AvailableHousesEvent, AvailableHouses, 0, AvailableHouses)                                                  \
    X(204, AvailableRaidPlacesEvent, AvailableRaidPlaces, 25, AvailableRaidPlaces)                                     \
    X(205, AvailableRoadsAndBridgesEvent, AvailableRoadsAndBridges, 42, AvailableRoadsAndBridges)                      \
    X(206, AvailableRoadsEvent, AvailableRoads, 1, AvailableRoads)                                                     \
    X(207, BarbariansLoseEvent, BarbariansLose, 28, BarbariansLose)                                                    \
    X(208, BarbariansUpdateEvent, BarbariansUpdate, 27, BarbariansUpdate)                                              \
    X(209, BarbariansWinEvent, BarbariansWin, 29, BarbariansWin)                                                       \
    X(210, BridgePlacedEvent, BridgePlaced, 43, RoadPlaced)                                                            \
    X(211, DevCardsUpdatedEvent, DevCardsUpdated, 31, NoRoom)                                                          \
    X(212, DiceThrowEvent, DiceThrow, 3, DiceThrow)                                                                    \
    X(213, GameCompleteEvent, GameComplete, 4, GameComplete)                                                           \
    X(214, GameConfigEvent, GameConfig, 5, NoRoom)                                                                     \
    X(215, GameInitializeEvent, GameInitialize, 6, GameInitialize)                                                     \
    X(216, LogMessageEvent, LogMessage, 39, NoRoom)                                                                    \
    X(217, MapBuiltEvent, MapBuilt, 7, MapBuilt)                                                                       \
    X(218, MetropolisAddedEvent, MetropolisAdded, 33, MetropolisAdded)                                                 \
    X(219, PlaceRaidEvent, PlaceRaid, 26, SetupRaid)                                                                   \
    X(220, PlayerCultureUpdatedEvent, PlayerCultureUpdated, 32, PlayerCultureUpdated)                                  \
    X(221, PlayerDevCardAddedEvent, PlayerDevCardAdded, 35, PlayerDevCardAdded)                                        \
    X(222, PlayerJoinedEvent, PlayerJoined, 9, PlayerJoinGame)                                                         \
    X(223, PlayerPortAddedEvent, PlayerPortAdded, 36, PlayerPortAdded)                                                 \
    X(224, PlayerResourcesUpdateEvent, PlayerResourcesUpdate, 10, ResourcesUpdated)                                    \
    X(225, PlayerRoundEvent, PlayerRound, 11, PlayerRound)                                                             \
    X(226, PlayerVictoryPointsChangedEvent, PlayerVictoryPointsChanged, 30, PlayerVictoryPointsChanged)                \
    X(227, PortAuthorityChangedEvent, PortAuthorityChanged, 37, PlayerPortAdded)                                       \
    X(228, PrepareDiceThrowEvent, PrepareDiceThrow, 41, PrepareDiceThrow)                                              \
    X(229, ResourcesUpdatedEvent, ResourcesUpdated, 34, NoRoom)                                                        \
    X(230, RoadPlacedEvent, RoadPlaced, 12, RoadPlaced)                                                                \
    X(231, UpgradeMilitaryEvent, UpgradeMilitary, 13, UpgradeMilitary)                                                 \
    X(232, BuildingPlacedEvent, BuildingPlaced, 2, BuildingPlaced)                                                     \
    X(233, PlayerDiceSevenRollEvent, PlayerDiceSevenRoll, 45, DiscardCards)                                            \
    X(234, PlayerTradeEvent, PlayerTrade, 46, PlayerTrade)                                                             \
    X(235, PlayerDisabledEvent, PlayerDisabled, 47, PlayerDisabled)                                                    \
    X(236, PlayerOnlineEvent, PlayerOnline, 48, PlayerOnline)                                                          \
    X(237, PlayerRaidedPlacesEvent, PlayerRaidedPlaces, 50, PlayerRaidedPlaces)                                        \
    X(238, GameStartedEvent, GameStarted, 51, GameStarted)                                                             \
    X(239, RemovedRaidManuallyEvent, RemovedRaidManually, 49, RemovedRaidManually)                                     \
    X(240, PlayerSessionInfoEvent, PlayerSessionInfo, 52, NoRoom)                                                      \
    X(241, IslandExploredEvent, IslandExplored, 53, IslandExplored)                                                    \
    X(242, PlayerLongestRouteChangedEvent, PlayerLongestRouteChanged, 54, PlayerLongestRouteChanged)                   \
    X(243, GameLongestRouteChangedEvent, GameLongestRouteChanged, 55, GameLongestRouteChanged)                         \
    X(244, AutoTradeDataEvent, AutoTradePlayer, 56, PlayerAutoTrade)                                                   \
    X(245, AvailableWallsEvent, AvailableWalls, 57, AvailableWalls)                                                    \
    X(246, PlayerSafeHandUpdatedEvent, PlayerSafeHandUpdated, 58, PlayerSafeHandUpdated)                               \
    X(247, BuildingRemovedEvent, BuildingRemoved, 59, BuildingRemoved)                                                 \
    X(248, DevCardUsedEvent, DevCardUsed, 60, DevCardUsed)                                                             \
    X(249, GameStatsEvent, GameStats, 61, GameStats)                                                                   \
    X(250, PlayerDevCardRemovedEvent, PlayerDevCardRemoved, 62, PlayerDevCardRemoved)                                  \
    X(251, AvailableBuildingsEvent, AvailableBuildings, 63, AvailableBuildings)                                        \
    X(252, RoadRemovedEvent, RoadRemoved, 64, RoadRemoved)                                                             \
    X(253, PlayerStateAfkEvent, PlayerStateAfk, 65, PlayerStateAfk)
