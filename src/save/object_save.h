#pragma once

class SaveStream;
struct object_record;
struct store_record;

/// One object, with only the fields that differ from their usual value. The reader fills a cleared record and
/// refuses a kind, artifact or ego beyond the tables.
void write_save_object(SaveStream& stream, const object_record& object);
void read_save_object(SaveStream& stream, object_record& object);

/// One store; the reader fills a cleared record whose number is `store_number`.
void write_save_store(SaveStream& stream, const store_record& store);
void read_save_store(SaveStream& stream, store_record& store, int store_number);
