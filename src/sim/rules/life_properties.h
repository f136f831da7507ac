#pragma once

// The property ids with a fixed meaning, which RunningData names. The records of the identities write some of them, and
// stand below the life, so the ids stand below both.
struct LifeProperties {
  // Talents and relatives may be properties too, under their own ids.
  static constexpr int Event = 1;
  static constexpr int Sex = 2;
  static constexpr int PlayerIdentity = 3;
  static constexpr int Mood = 4;  // The life ends when this or one of the next two falls to 0.
  static constexpr int NB = 5;    // Social confidence.
  static constexpr int Money = 6;
  static constexpr int Arrogance = 7;
  static constexpr int RelativeIdentity = 8;
  static constexpr int HomeAndAway = 9;         // 0 home, 1 away.
  static constexpr int NaturalGiftSlot = 10;    // How many talents may be chosen.
  static constexpr int NaturalGiftFilter = 11;  // How many are offered.
  static constexpr int End_Round = 12;          // Rounds left in the half.
  static constexpr int GameStop = 15;           // Above 0 ends the life.
  static constexpr int Current_Round = 16;
  static constexpr int GameNarration = 17;  // The half's ending.
  static constexpr int OutInTendency = 18;  // The two tendencies carry over from life to life.
  static constexpr int CognitionTendency = 19;
  static constexpr int Favorability = 28;
  static constexpr int TargetHPType = 29;  // The property on the relative's gauge.
  static constexpr int Loong = 30;
  // Copies from the save record, made at the life's creation and at the end of each half.
  static constexpr int GameCount = 13;
  static constexpr int LookAdCount = 20;
  static constexpr int UnlockEventCount = 23;
  static constexpr int ReachEventCount = 24;
  static constexpr int MeetRelativeIdentityTypeCount = 25;
  static constexpr int MeetRelativeIdentitiesCount = 26;
  static constexpr int ShareCount = 27;
  static constexpr int UseRedFlowerCount = 31;
  static constexpr int GetNaturalGiftCount = 32;
  static constexpr int GameRandomCount = 33;

  // The values of Sex.
  static constexpr int Man = 0;
  static constexpr int Woman = 1;
};
