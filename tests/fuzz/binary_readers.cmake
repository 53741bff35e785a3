# Harnesses of the binary readers: save file, game database, key frames, bitmap fonts, pictures, sound, video.

md3_add_fuzzer(settings_file SOURCES settings_file/settings_file.cpp LIBS md3_app core3)
md3_add_fuzzer(game_database SOURCES game_database/game_database.cpp LIBS md3_app core3)
md3_add_fuzzer(anim_frames SOURCES anim_frames/anim_frames.cpp LIBS core3)
md3_add_fuzzer(bitmap_font SOURCES bitmap_font/bitmap_font.cpp LIBS core3)
md3_add_fuzzer(picture SOURCES picture/picture.cpp LIBS core3 sfgfx)
md3_add_fuzzer(sound SOURCES sound/sound.cpp LIBS core3)
md3_add_fuzzer(theora_video SOURCES theora_video/theora_video.cpp LIBS md3_theora)
md3_add_fuzzer(waypoint_trips SOURCES waypoint_trips/waypoint_trips.cpp LIBS md3_park_waypoints md3_app core3)

# Writes the seed corpora above with the project's own writers; run once, its output is kept in the
# harness folders: fuzz_seed_writer tests/fuzz
if(NOT MD3_FUZZ)
  add_executable(fuzz_seed_writer SeedWriter.cpp)
  target_link_libraries(fuzz_seed_writer PRIVATE md3_app core3 md3_theora_writer stb)
endif()
