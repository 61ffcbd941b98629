# The yardstick: libprotobuf's own generated code for the snapshot, the area update and what they import.
set(stock ${CMAKE_CURRENT_BINARY_DIR}/stock)
set(stock_domains
    Activity Admiral Area Army Battle Building College Common Hero Item Manor March Options Player Pve Recharge
    Reinforce Snapshot Soldier Task)
list(TRANSFORM stock_domains REPLACE ".+" "${PROJECT_SOURCE_DIR}/src/messages/schemas/\\0.proto" OUTPUT_VARIABLE schemas)
list(TRANSFORM stock_domains REPLACE ".+" "${stock}/schemas/\\0.pb.cc" OUTPUT_VARIABLE stock_sources)
add_custom_command(
  OUTPUT ${stock_sources}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stock}
  COMMAND protobuf::protoc --cpp_out=${stock} -I ${PROJECT_SOURCE_DIR}/src/messages ${schemas}
  DEPENDS ${schemas})

velmora_bench(messages MessagesBench.cpp messages protobuf::libprotobuf)
target_sources(bench_messages PRIVATE ${stock_sources})
target_include_directories(bench_messages SYSTEM PRIVATE ${stock})
