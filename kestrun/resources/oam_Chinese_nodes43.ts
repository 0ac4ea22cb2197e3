<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>MotherGeneralTab</name>
    <message>
        <source>Error: Reset mother board[%1.%2] failure [%3]!</source>
        <translation>错误：复位母板[%1.%2]失败[%3]！</translation>
    </message>
</context>
</TS>
