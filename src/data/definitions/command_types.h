#pragma once

#include "engine/base/enum.h"

namespace Halvern {

/// The kinds of row in a command table, known to commands as `ISequenceCommand::Types`. Tables hold these names and
/// numbers, so both are fixed.
// clang-format off
ENGINE_ENUM(CommandTypes,
    Text = 0, CharaActive, CharaOn, CharaOff, CharaPosition,
    CharaRotate = 5, PlaySE2D, StopSE2D, PlayBgm, StopBgm,
    Wait = 10, WaitInput, FadeIn, FadeOut, CharaMotion,
    CharaFace = 15, PlayerPosition, PlayerRotation, Emotion, ShakeWindow,
    Selection = 20, ForcusUp, ForcusUpOff, Environment, Scene,
    Sequence = 25, Props, PropsOff, PropsChara, PropsCharaOff,
    PlaySE3D = 30, StopSE3D, EndDemo, PlayAmbient, StopAmbient,
    CharaLootAt = 35, CharaChange, FlashBackStart, FlashBackEnd, FlashBackChange,
    ForcusUpChange = 40, FadeWithoutText, FadeWithoutTextEnd, CharaAttachPlayer, CharaDetachPlayer,
    BokeSphereStart = 45, BokeSphereEnd, FixWindowStart, FixWindowEnd, SetPlayerChara,
    CharaCircularPosition = 50, BgmChangeLayer, EnvrionmentBlendShape, EnvironmentPropsPosition, EnvironmentPropsRotation,
    EnvironmentPropsOn = 55, EnvironmentPropsOff, WaitBgmBar, LogicIfFlag, LogicElse,
    LogicEndIf = 60, SetGameFlag, WaitBgmEnd, CharaRotateReletive, CharaPositionReletive,
    CharaSetMirrorMode = 65, CameraClearColour, PlayBgmSimple, StopBgmSimple, BgmSimpleVolumeChange,
    SceneProp = 70, ScenePropAction, CharaTransform, PlayerArmMotion, WaitSE,
    ProhibitOpenMenu = 75, ProhibitMenuSelection, ProhibitMessageSound, SceneToChapterStart, SceneToChapterEnd,
    EndInGame = 80, MessageForceMode, SceneUnload, MemoryCharaOn, MemoryCharaOff,
    MemoryCharaTransform = 85, MemoryStart, MemoryEnd, EnableTypingSound, MemoryEmotion,
    MemoryAmbient = 90, MemoryAmbientOff, MemoryAmbientVolume, PlayerAvaterTrack, SceneToOpening,
    SceneToSpecial = 95, WaitTimeline, NoAnimationLimit, OutlineChange, WindowThroughEffect,
    CpuGpuLevel = 100, StartCutscene, BackgroundActive, CharaStyleChange, AvaterVisible,
    CommandAutoWaitOverride = 105, AvaterOutline, CharaTexture, PlayAreaBoundary, AvaterTexture,
    ScenePropOutline = 110, MenuFixMode, ProhibitHeightChange, Achievement,
    EditorNote = 999999,
    Test = 1000000, Undefined = 1000001);
// clang-format on

} // namespace Halvern
