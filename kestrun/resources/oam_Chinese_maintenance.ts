<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Ruv4000TrunkAlarmParser</name>
    <message>
        <source>Span</source>
        <translation>物理中继</translation>
    </message>
    <message>
        <source>LOLITC(Lost of line interface transmit clock)</source>
        <translation>LOLITC(线路接口发送时钟丢失)</translation>
    </message>
    <message>
        <source>TOCD(Transmit open-circuit detector)</source>
        <translation>TOCD(发送开路检测)</translation>
    </message>
    <message>
        <source>TCLE(Transmit current limit exceeded)</source>
        <translation>TCLE(发送电流超限)</translation>
    </message>
    <message>
        <source>LRCL(Line interface receive carrier lost)</source>
        <translation>LRCL(线路接口接收载波丢失)</translation>
    </message>
    <message>
        <source>RLOS(Rx lost of sync)</source>
        <translation>RLOS(接收失步)</translation>
    </message>
    <message>
        <source>FRCL(Framer receive carrier lost)</source>
        <translation>FRCL(成帧器接收载波丢失)</translation>
    </message>
    <message>
        <source>RUA1(Receive unframed all ones)</source>
        <translation>RUA1(接收非成帧全1)</translation>
    </message>
    <message>
        <source>RYEL(Receive yellow alarm)</source>
        <translation>RYEL(接收黄色告警)</translation>
    </message>
    <message>
        <source>Virtual Span V12-LowOrder</source>
        <translation>虚拟中继 V12-低阶</translation>
    </message>
    <message>
        <source>VC-12 REI</source>
        <translation>VC-12 远端差错指示(REI)</translation>
    </message>
    <message>
        <source>VC-12 RDI</source>
        <translation>VC-12 远端缺陷指示(RDI)</translation>
    </message>
    <message>
        <source>VC-12 TU LOP</source>
        <translation>VC-12 支路单元指针丢失(TU LOP)</translation>
    </message>
    <message>
        <source>VC-12 TIM</source>
        <translation>VC-12 踪迹标识失配(TIM)</translation>
    </message>
    <message>
        <source>VC-12 PSLM</source>
        <translation>VC-12 信号标记失配(PSLM)</translation>
    </message>
    <message>
        <source>Virtual Span V5-LineMulti</source>
        <translation>虚拟中继 V5-复用段</translation>
    </message>
    <message>
        <source>MS RDI</source>
        <translation>复用段远端缺陷指示(MS RDI)</translation>
    </message>
    <message>
        <source>MS AIS</source>
        <translation>复用段告警指示信号(MS AIS)</translation>
    </message>
    <message>
        <source>MS REI</source>
        <translation>复用段远端差错指示(MS REI)</translation>
    </message>
    <message>
        <source>LOS</source>
        <translation>信号丢失(LOS)</translation>
    </message>
    <message>
        <source>LOF</source>
        <translation>帧丢失(LOF)</translation>
    </message>
    <message>
        <source>OOF</source>
        <translation>帧失步(OOF)</translation>
    </message>
    <message>
        <source>RS TIM</source>
        <translation>再生段踪迹标识失配(RS TIM)</translation>
    </message>
    <message>
        <source>Virtual Span V5-HighOrder</source>
        <translation>虚拟中继 V5-高阶</translation>
    </message>
    <message>
        <source>High Order Path RDI</source>
        <translation>高阶通道远端缺陷指示(RDI)</translation>
    </message>
    <message>
        <source>High Order Path AIS</source>
        <translation>高阶通道告警指示信号(AIS)</translation>
    </message>
    <message>
        <source>AU LOP</source>
        <translation>管理单元指针丢失(AU LOP)</translation>
    </message>
    <message>
        <source>LOM</source>
        <translation>复帧丢失(LOM)</translation>
    </message>
    <message>
        <source>High Order Path TIM</source>
        <translation>高阶通道踪迹标识失配(TIM)</translation>
    </message>
    <message>
        <source>High Order Path LIM</source>
        <translation>高阶通道复帧指示失配(LIM)</translation>
    </message>
    <message>
        <source>Alarm Value Parser</source>
        <translation>告警值解析</translation>
    </message>
    <message>
        <source>Alarm Value(Hex)</source>
        <translation>告警值(十六进制)</translation>
    </message>
    <message>
        <source>Error:&quot;%1&quot; is no hexadecimal alarm value of at most 16 digits!</source>
        <translation>错误:&quot;%1&quot; 不是最多16位的十六进制告警值!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Ruv6000DetectorIcon</name>
    <message>
        <source>Set Alarm Config</source>
        <translation>设置告警门限</translation>
    </message>
    <message>
        <source>Temperature [%1] Value: %2 Status:Working!</source>
        <translation>温度 [%1] 值: %2 状态:正常!</translation>
    </message>
    <message>
        <source>Temperature [%1] Value: %2 Status:Yellow warning!</source>
        <translation>温度 [%1] 值: %2 状态:黄色告警!</translation>
    </message>
    <message>
        <source>Temperature [%1] Value: %2 Status:Red warning!</source>
        <translation>温度 [%1] 值: %2 状态:红色告警!</translation>
    </message>
    <message>
        <source>Fan [%1] Value: %2 Status:Working!</source>
        <translation>风扇 [%1] 值: %2 状态:正常!</translation>
    </message>
    <message>
        <source>Fan [%1] Value: %2 Status:Yellow warning!</source>
        <translation>风扇 [%1] 值: %2 状态:黄色告警!</translation>
    </message>
    <message>
        <source>Fan [%1] Value: %2 Status:Red warning!</source>
        <translation>风扇 [%1] 值: %2 状态:红色告警!</translation>
    </message>
    <message>
        <source>Fan [%1] Value: %2 Status:Out of service!</source>
        <translation>风扇 [%1] 值: %2 状态:停止服务!</translation>
    </message>
</context>
<context>
    <name>Ruv6000FanTempAlarmcfgSetDlg</name>
    <message>
        <source>Temperatrue Alarm Config</source>
        <translation>温度告警配置</translation>
    </message>
    <message>
        <source>Fan Alarm Config</source>
        <translation>风扇告警配置</translation>
    </message>
    <message>
        <source>Normal Value:</source>
        <translation>正常值:</translation>
    </message>
    <message>
        <source>Alarm Value:</source>
        <translation>告警值:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error: Configuration error!!</source>
        <translation>错误: 配置错误!!</translation>
    </message>
</context>
<context>
    <name>Ruv6000FanTemperatureDetailedInfoWidget</name>
    <message>
        <source>Fan</source>
        <translation>风扇</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Nodeno:</source>
        <translation>节点号:</translation>
    </message>
    <message>
        <source>No:</source>
        <translation>编号:</translation>
    </message>
    <message>
        <source>Normal Speed:</source>
        <translation>正常转速:</translation>
    </message>
    <message>
        <source>Normal Temp:</source>
        <translation>正常温度:</translation>
    </message>
    <message>
        <source>Under Speed:</source>
        <translation>低速门限:</translation>
    </message>
    <message>
        <source>Over Heat:</source>
        <translation>过热门限:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>转速:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>温度:</translation>
    </message>
</context>
<context>
    <name>Ruv6000FanTemperatureDlg</name>
    <message>
        <source>RUV6000 Extend Board</source>
        <translation>RUV6000 扩展板</translation>
    </message>
    <message>
        <source>RUV6000 Main Board</source>
        <translation>RUV6000 主板</translation>
    </message>
    <message>
        <source>Set All Fans Alarm Config</source>
        <translation>设置所有风扇告警门限</translation>
    </message>
    <message>
        <source>Set All Tempeartures Alarm Config</source>
        <translation>设置所有温度告警门限</translation>
    </message>
    <message>
        <source>Error: OAM_mb_setfunalarmcfg fail!%1</source>
        <translation>错误: OAM_mb_setfunalarmcfg 失败!%1</translation>
    </message>
    <message>
        <source>Error: OAM_mb_settempalarmcfg fail!%1</source>
        <translation>错误: OAM_mb_settempalarmcfg 失败!%1</translation>
    </message>
    <message>
        <source>Info:Set success!</source>
        <translation>信息:设置成功!</translation>
    </message>
</context>
<context>
    <name>RuvErrorLookup</name>
    <message>
        <source>Look Up</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Error:&quot;%1&quot; is no error code: type it in hexadecimal, a negative one with a minus sign (-21D)!</source>
        <translation>错误:&quot;%1&quot; 不是错误码: 请以十六进制输入, 负数前加负号 (-21D)!</translation>
    </message>
</context>
<context>
    <name>RuvGetAllBoardAndSeconPortIpDlg</name>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Images (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Getting all board info</source>
        <translation>获取所有单板信息</translation>
    </message>
    <message>
        <source>Save To File</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Error: failed to save the board information to [%1]: %2</source>
        <translation>错误: 单板信息保存到 [%1] 失败: %2</translation>
    </message>
</context>
<context>
    <name>RuvGetAllBoardAndSecondPortIpThread</name>
    <message>
        <source>[%1:*:BT_MB]
</source>
        <translation>[%1:*:BT_MB]
</translation>
    </message>
    <message>
        <source>[%1:%2:BT_DSP]
</source>
        <translation>[%1:%2:BT_DSP]
</translation>
    </message>
    <message>
        <source>[%1:%2:BT_XOIP]
</source>
        <translation>[%1:%2:BT_XOIP]
</translation>
    </message>
    <message>
        <source>[%1:%2:BT_PRI]
</source>
        <translation>[%1:%2:BT_PRI]
</translation>
    </message>
    <message>
        <source>[%1:%2:BT_SS7]
</source>
        <translation>[%1:%2:BT_SS7]
</translation>
    </message>
    <message>
        <source>[%1:%2:BT_SIP]
</source>
        <translation>[%1:%2:BT_SIP]
</translation>
    </message>
    <message>
        <source>[%1:%2:BT_M3G]
</source>
        <translation>[%1:%2:BT_M3G]
</translation>
    </message>
    <message>
        <source>Hardware Version: %1
</source>
        <translation>硬件版本: %1
</translation>
    </message>
    <message>
        <source>Branch Version: %1
</source>
        <translation>分支版本: %1
</translation>
    </message>
    <message>
        <source>Firmware Version: %1
</source>
        <translation>固件版本: %1
</translation>
    </message>
    <message>
        <source>Serial Number: %1
</source>
        <translation>序列号: %1
</translation>
    </message>
    <message>
        <source>Second Port IP: %1
</source>
        <translation>第二网口IP: %1
</translation>
    </message>
    <message>
        <source>Second Port Netmask: %1
</source>
        <translation>第二网口子网掩码: %1
</translation>
    </message>
    <message>
        <source>Error: get node information failure [%1]!</source>
        <translation>错误: 获取节点信息失败 [%1]!</translation>
    </message>
</context>
<context>
    <name>RuvTempalarmcfgDlg</name>
    <message>
        <source>Tempalarm Config Manage...</source>
        <translation>温度告警配置管理...</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>注意:</translation>
    </message>
    <message>
        <source>         Alarm is generated when the temperature is higher than the OverHeat value,</source>
        <translation>         温度高于过热门限(OverHeat)时产生告警,</translation>
    </message>
    <message>
        <source>         and alarm recovery is generated when the temperature is lower than the OverHeat value.</source>
        <translation>         温度低于过热门限(OverHeat)时告警恢复。</translation>
    </message>
    <message>
        <source>1U Default Config</source>
        <translation>1U默认配置</translation>
    </message>
    <message>
        <source>2U Default Config</source>
        <translation>2U默认配置</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Error: failed to set node[%1]&apos;s over-heat values [%2]!</source>
        <translation>错误：设置节点[%1]的过热值失败 [%2]！</translation>
    </message>
</context>
<context>
    <name>RuvTemperatureDlg</name>
    <message>
        <source>Temperature Manage...</source>
        <translation>温度管理...</translation>
    </message>
    <message>
        <source>OverHeatSet</source>
        <translation>过热门限设置</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
</context>
<context>
    <name>RuvTemperatureTableWidget</name>
    <message>
        <source>NodeNo</source>
        <translation>节点号</translation>
    </message>
    <message>
        <source>TempDetNo%1</source>
        <translation>温度检测点%1</translation>
    </message>
</context>
<context>
    <name>TempalarmcfgItemWidget</name>
    <message>
        <source>NodeNo</source>
        <translation>节点号</translation>
    </message>
    <message>
        <source>OverHeat%1</source>
        <translation>过热门限%1</translation>
    </message>
</context>
</TS>
