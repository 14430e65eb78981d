/*
 * Fixes the text of each sound key at compile time and gathers the same constants into one array
 * that can be walked. A caller hands a constant to the audio controller, and the track is found by
 * that exact text. A loader can turn the same text into a file name, so "sfx_dice_roll" stands for
 * "sfx_dice_roll.wav" in the sound folder. Changing a text therefore means changing the clip file
 * and the cue with it, while renaming an identifier touches only C++ code. A new key needs both
 * its constant and its entry in the array.
 */
#pragma once
// The sound keys: "music_" keys are music tracks, "sfx_" keys sound effects. Every key has a cue in
// assets/sounds/cues.json.
#include <array>

namespace app::audio {

// A named scope without per-object data. Static constexpr members are implicitly inline, so many
// sources can include this header and still share one definition. The keys are plain C strings: ==
// between two of them compares addresses, so compare them as std::string or std::string_view.
struct AudioClipKeys
{
    static constexpr const char* MusicMainTheme = "music_main_theme";
    // The text ends without "theme", unlike the identifier and unlike the main theme's key, so a
    // text cannot be derived from its identifier.
    static constexpr const char* MusicGameplayTheme = "music_gameplay";
    static constexpr const char* SfxCancelButtonClick = "sfx_cancel_button_click";
    static constexpr const char* SfxConfirmButtonClick = "sfx_confirm_button_click";
    static constexpr const char* SfxUiToggle = "sfx_ui_toggle";
    static constexpr const char* SfxUiSelect = "sfx_ui_select";
    static constexpr const char* SfxUiError = "sfx_ui_error";
    static constexpr const char* SfxPopupSwoosh = "sfx_popup_swoosh";
    static constexpr const char* SfxCardShuffle = "sfx_card_shuffle";
    static constexpr const char* SfxDiceRoll = "sfx_dice_roll";
    // The "sfx_" prefix puts this key among the sound effects, not the music tracks.
    static constexpr const char* SfxAmbientSounds = "sfx_ambient_sounds";
    static constexpr const char* SfxTileTap = "sfx_tile_tap";
    static constexpr const char* SfxTurnTimerTick = "sfx_turn_timer_tick";
    static constexpr const char* SfxStartTurn = "sfx_start_turn";
    static constexpr const char* SfxEndTurn = "sfx_end_turn";
    static constexpr const char* SfxCultureTier3BonusAqueduct = "sfx_culture_tier3_bonus_aqueduct";
    static constexpr const char* SfxCultureTier3BonusBank = "sfx_culture_tier3_bonus_bank";
    static constexpr const char* SfxCultureTier3BonusBarracks = "sfx_culture_tier3_bonus_barracks";
    static constexpr const char* SfxItemPurchased = "sfx_item_purchased";
    static constexpr const char* SfxItemEquipped = "sfx_item_equipped";
    static constexpr const char* SfxLobbyReady = "sfx_lobby_ready";
    static constexpr const char* SfxLobbyUnready = "sfx_lobby_unready";
    static constexpr const char* SfxTradeSuccessful = "sfx_trade_successful";
    // The text is "autotrade" in one word; spelling it "auto_trade" to match the identifier would
    // name a different key.
    static constexpr const char* SfxAutoTrade = "sfx_autotrade";
    static constexpr const char* SfxRankDown = "sfx_rank_down";
    static constexpr const char* SfxQuestCompleted = "sfx_quest_completed";
    static constexpr const char* SfxBuildVillageRoadBridge = "sfx_build_village_road_bridge";
    static constexpr const char* SfxUpgradeCityWall = "sfx_upgrade_city_wall";
    static constexpr const char* SfxUpgradeMetro = "sfx_upgrade_metro";
    static constexpr const char* SfxMetroStolen = "sfx_metro_stolen";
    static constexpr const char* SfxCarryARaid = "sfx_carry_a_raid";
    static constexpr const char* SfxMerchantTokenPlaced = "sfx_merchant_token_placed";
    static constexpr const char* SfxBarbarianAttackWin = "sfx_barbarian_attack_win";
    static constexpr const char* SfxBarbarianAttackLose = "sfx_barbarian_attack_lose";
    static constexpr const char* SfxBarbarianDefender = "sfx_barbarian_defender";
    static constexpr const char* SfxLongestRoad = "sfx_longest_road";
    static constexpr const char* SfxPortAuthority = "sfx_port_authority";
    // A key of its own beside "sfx_dice_roll". Lookups match the whole text, so the shared
    // beginning does not tie the two together.
    static constexpr const char* SfxDiceRollsExtras = "sfx_dice_rolls_extras";
    static constexpr const char* SfxVpEarned = "sfx_vp_earned";
    static constexpr const char* SfxVictoryGameOver = "sfx_victory_game_over";
    static constexpr const char* SfxDefeatGameOver = "sfx_defeat_game_over";
    static constexpr const char* SfxCultureUpgradeScience = "sfx_culture_upgrade_science";
    static constexpr const char* SfxCultureUpgradeCommerce = "sfx_culture_upgrade_commerce";
    static constexpr const char* SfxCultureUpgradePolitics = "sfx_culture_upgrade_politics";
    static constexpr const char* SfxMilitaryPowerIncreased = "sfx_military_power_increased";
    static constexpr const char* SfxTutorialSignsAndMarkers = "sfx_tutorial_signs_and_markers";
    static constexpr const char* SfxCardsEarned = "sfx_cards_earned";
    static constexpr const char* SfxHexTapX8 = "sfx_hex_tap_x8";
    static constexpr const char* SfxDiscardHand = "sfx_discard_hand";
    static constexpr const char* SfxRankUp = "sfx_rank_up";
    static constexpr const char* SfxLevelUp = "sfx_level_up";
    static constexpr const char* SfxAchievementUnlocked = "sfx_achievement_unlocked";

    // The size is written by hand and has to match the entries: 2 music keys and 50 sound keys
    // make 52. One entry too many does not compile, but one too few does, and leaves a null
    // pointer at the end, from which no std::string may be built. The array stands after the
    // constants because the initializer of a static member sees only members declared before it.
    // Entries keep the order of the declarations, which makes a forgotten key easier to spot.
    static constexpr std::array<const char*, 52> All = {
        MusicMainTheme,
        MusicGameplayTheme,
        SfxCancelButtonClick,
        SfxConfirmButtonClick,
        SfxUiToggle,
        SfxUiSelect,
        SfxUiError,
        SfxPopupSwoosh,
        SfxCardShuffle,
        SfxDiceRoll,
        SfxAmbientSounds,
        SfxTileTap,
        SfxTurnTimerTick,
        SfxStartTurn,
        SfxEndTurn,
        SfxCultureTier3BonusAqueduct,
        SfxCultureTier3BonusBank,
        SfxCultureTier3BonusBarracks,
        SfxItemPurchased,
        SfxItemEquipped,
        SfxLobbyReady,
        SfxLobbyUnready,
        SfxTradeSuccessful,
        SfxAutoTrade,
        SfxRankDown,
        SfxQuestCompleted,
        SfxBuildVillageRoadBridge,
        SfxUpgradeCityWall,
        SfxUpgradeMetro,
        SfxMetroStolen,
        SfxCarryARaid,
        SfxMerchantTokenPlaced,
        SfxBarbarianAttackWin,
        SfxBarbarianAttackLose,
        SfxBarbarianDefender,
        SfxLongestRoad,
        SfxPortAuthority,
        SfxDiceRollsExtras,
        SfxVpEarned,
        SfxVictoryGameOver,
        SfxDefeatGameOver,
        SfxCultureUpgradeScience,
        SfxCultureUpgradeCommerce,
        SfxCultureUpgradePolitics,
        SfxMilitaryPowerIncreased,
        SfxTutorialSignsAndMarkers,
        SfxCardsEarned,
        SfxHexTapX8,
        SfxDiscardHand,
        SfxRankUp,
        SfxLevelUp,
        SfxAchievementUnlocked,
    };
};

} // namespace app::audio
