# Harnesses of the text and XML readers: text table, definition files, scene files, the park map scene,
# cut logs, effects, framed animations, the scene project file, the splash list and the cross-promotion data.

set(MD3_FUZZ_SCRATCH $<TARGET_OBJECTS:md3_fuzz_scratch>)

md3_add_fuzzer(text_table SOURCES text_table/text_table.cpp ${MD3_FUZZ_SCRATCH} LIBS core3)
md3_add_fuzzer(definition_files SOURCES definition_files/definition_files.cpp ${MD3_FUZZ_SCRATCH}
  LIBS md3_app md3_ticpp)
md3_add_fuzzer(dialogs_file SOURCES dialogs_file/dialogs_file.cpp ${MD3_FUZZ_SCRATCH} LIBS md3_app md3_ticpp)
md3_add_fuzzer(quests_file SOURCES quests_file/quests_file.cpp ${MD3_FUZZ_SCRATCH} LIBS md3_app md3_ticpp)
md3_add_fuzzer(scene_file SOURCES scene_file/scene_file.cpp ${MD3_FUZZ_SCRATCH} LIBS core3)
md3_add_fuzzer(park_map SOURCES park_map/park_map.cpp ${MD3_FUZZ_SCRATCH} LIBS md3_screens $<LINK_ONLY:md3_anims_game> md3_anims md3_image_catalogue_game)
md3_add_fuzzer(cut_log SOURCES cut_log/cut_log.cpp ${MD3_FUZZ_SCRATCH} LIBS core3)
md3_add_fuzzer(effect_file SOURCES effect_file/effect_file.cpp ${MD3_FUZZ_SCRATCH} LIBS md3_magic)
md3_add_fuzzer(frame_animation SOURCES frame_animation/frame_animation.cpp ${MD3_FUZZ_SCRATCH} LIBS core3)
md3_add_fuzzer(scene_project SOURCES scene_project/scene_project.cpp ${MD3_FUZZ_SCRATCH} LIBS md3_screens $<LINK_ONLY:md3_anims_game> md3_anims md3_image_catalogue_game)
md3_add_fuzzer(splash_list SOURCES splash_list/splash_list.cpp ${MD3_FUZZ_SCRATCH} LIBS md3_screens $<LINK_ONLY:md3_anims_game> md3_anims md3_image_catalogue_game)
md3_add_fuzzer(promo_items SOURCES promo_items/promo_items.cpp ${MD3_FUZZ_SCRATCH}
  LIBS md3_screens $<LINK_ONLY:md3_anims_game> md3_anims md3_image_catalogue_game)
md3_add_fuzzer(ispy_scene SOURCES ispy_scene/ispy_scene.cpp ${MD3_FUZZ_SCRATCH} LIBS md3_screens $<LINK_ONLY:md3_anims_game> md3_anims md3_image_catalogue_game)
